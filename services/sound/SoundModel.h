#pragma once
// The player's master volume, saved; every sound is heard at it. Loading the record sets the
// listener's volume, so a player who muted the game hears nothing from the first sound on.
//
// Scene data: { "type": "SoundModel", "_data": { "_uuid": "..." } } (before anything that plays)
#include "core/frameloop/InitableModel.h"

namespace game {

class SoundModel : public InitableModel<SoundModel> {
public:
    struct Data : DataBase {
        float volume = 1;
        RECORD_FIELDS(Data, volume)
    };

    game::DataBase* GetDataBase() override { return &_data; }
    void OnInited() override;

    float Volume() {
        Init();
        return _data.volume;
    }
    // Stores the volume (0..1; anything else is brought into range), marks the record changed
    // on every call and sets the listener's volume at once.
    void SetVolume(float volume);

    FIELDS(SoundModel, _data)

private:
    Data _data;
};

}  // namespace game
