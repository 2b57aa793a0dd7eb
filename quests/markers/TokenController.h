#pragma once
// Opens the markers view with the first registered marker and closes it with the last,
// handing each marker to the view with the world camera.
#include "core/controllers/IController.h"
#include "core/views/ViewsSystem.h"
#include "quests/markers/TokensModel.h"
#include "quests/markers/TokensView.h"
#include "world/player/equipment/PlayerCameras.h"

namespace game {

class ITokenController {
public:
    virtual ~ITokenController() = default;
};

class TokenController : public IController, public ITokenController {
public:
    Inject<TokensModel> tokensModel{this};
    Inject<ViewsSystem> viewsSystem{this};
    Inject<PlayerCameras> playerCameras{this};

    void Enable() override;
    void Start() override;
    void Disable() override { _subscriptions.Clear(); }

    TokensView* View() const { return _view.Get(); }

private:
    void OnShow(const std::string& key);
    void OnHide(const std::string& key);
    static Routine RefreshATarget();

    Subscriptions _subscriptions;
    Subscriptions _viewSubscription;
    Handle<TokensView> _view;
};

}  // namespace game
