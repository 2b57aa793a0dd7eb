#pragma once
// Restarts the game on RestartGameModel::OnRestartGame: every save file is deleted and
// "GameScene" is loaded alone, so every model starts from its defaults.
#include "core/controllers/IController.h"
#include "core/scenes/RestartGameModel.h"
#include "core/storage/StorageModel.h"

namespace game {

class IRestartGameController {
public:
    virtual ~IRestartGameController() = default;
};

class RestartGameController : public IController, public IRestartGameController {
public:
    static constexpr const char* MainSceneName = "GameScene";

    void Enable() override;
    void Start() override {}
    void Disable() override { _subscriptions.Clear(); }

    Inject<RestartGameModel> restartGameModel{this};
    Inject<StorageModel> storageModel{this};

private:
    void OnRestartGame();
    Subscriptions _subscriptions;
};

}  // namespace game
