#pragma once
// The player's vibration setting, saved; on unless the player turned it off.
//
// Scene data: { "type": "VibrationModel", "_data": { "_uuid": "..." } }
#include "core/frameloop/InitableModel.h"

namespace game {

class VibrationModel : public InitableModel<VibrationModel> {
public:
    struct Data : DataBase {
        bool isVibtationOn = true;
        RECORD_FIELDS(Data, isVibtationOn)
    };

    game::DataBase* GetDataBase() override { return &_data; }

    bool IsVibtationOn() {
        Init();
        return _data.isVibtationOn;
    }
    // Stores and marks the record changed on every call; OnVibrationChanged only on a change.
    void SetIsVibtationOn(bool value);

    Event<> OnVibrationChanged;

    FIELDS(VibrationModel, _data)

private:
    Data _data;
};

}  // namespace game
