#pragma once
// Whether the intro has been played to its end (saved with the next autosave), and the switch
// of the camera blend that gives the world view to the cinematic while it plays.
//
// `_introPlaysOnNewGame` says whether a new game starts with the intro; while it is off the
// rod is allowed from the start, since nothing would ever start the intro and so end the wait.
//
// Scene data: { "type": "CinematicModel", "_data": { "_uuid": "..." },
//               "_cameraBlend": { "ref": "/Player/World Camera", "component": "CinematicCameraBlend" },
//               "_introPlaysOnNewGame": false }
#include "core/frameloop/InitableModel.h"
#include "inventory/cinematics/CinematicCameraBlend.h"

namespace game {

class CinematicModel : public InitableModel<CinematicModel> {
public:
    struct Data : DataBase {
        bool _initSceneIsShown = false;
        bool InitSceneIsShown() const { return _initSceneIsShown; }
        void SetInitSceneIsShown(bool value) {
            _initSceneIsShown = value;
            ChangeData();
        }
        RECORD_FIELDS(Data, _initSceneIsShown)
    };

    game::DataBase* GetDataBase() override { return &_data; }

    bool IsIntroPlayed() const { return _data._initSceneIsShown; }
    void SetIsIntroPlayed(bool value) { _data.SetInitSceneIsShown(value); }
    bool IntroPlaysOnNewGame() const { return _introPlaysOnNewGame; }
    void SetIntroPlaysOnNewGame(bool value) { _introPlaysOnNewGame = value; }

    // The camera blend on.
    void StartCinematic();
    // The camera blend off, and the intro marked played.
    void EndCinematic();

    const Data& GetData() const { return _data; }

    FIELDS(CinematicModel, _data, _cameraBlend, _introPlaysOnNewGame)

private:
    Handle<CinematicCameraBlend> _cameraBlend;
    Data _data;
    bool _introPlaysOnNewGame = false;
};

}  // namespace game
