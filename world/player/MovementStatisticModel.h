#pragma once
// The saved count of the player's footsteps (shown on the settings screen).
#include <cstdint>

#include "core/frameloop/InitableModel.h"

namespace game {

class MovementStatisticModel : public InitableModel<MovementStatisticModel> {
public:
    struct Data : DataBase {
        std::uint64_t stepsMade = 0;
        void AddStep() {
            ++stepsMade;
            ChangeData();
        }
        RECORD_FIELDS(Data, stepsMade)
    };
    game::DataBase* GetDataBase() override { return &_data; }
    std::uint64_t StepsMade() const { return _data.stepsMade; }
    void AddStep() { _data.AddStep(); }
    Data& GetData() { return _data; }

    FIELDS(MovementStatisticModel, _data)

private:
    Data _data;
};

}  // namespace game
