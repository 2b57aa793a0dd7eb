/*
 * Keeps the markers view open for as long as the markers model has markers. A show event opens the
 * view if none is held and passes it the key, the model and the world camera; a hide event removes
 * the marker and hides the view after the last one. When the view reports that it was hidden, the
 * handle is dropped, so the next show opens it again.
 */
#include "quests/markers/TokenController.h"

#include "core/controllers/ControllerTable.h"
#include "engine/scene/SceneManager.h"
#include "quests/markers/TokenTarget.h"

namespace game {

void TokenController::Enable() {
    // Clearing first keeps a second Enable from handling each event twice.
    _subscriptions.Clear();
    if (!tokensModel) return;
    _subscriptions.Add(tokensModel->onShow, [this](const std::string& key, Vector3) { OnShow(key); });
    _subscriptions.Add(tokensModel->onHide, [this](const std::string& key) { OnHide(key); });
}

void TokenController::Start() {
    if (tokensModel) tokensModel->StartRoutine(RefreshATarget());
}

// A target enabled before the controller was on registered its marker unseen: refresh one.
// Only a switched-on target: refreshing one that is off would show its marker.
Routine TokenController::RefreshATarget() {
    co_await Wait::Frame();
    for (TokenTarget* target : SceneManager::FindObjectsOfType<TokenTarget>())
        if (target->IsActiveAndEnabled()) {
            target->Refresh();
            break;
        }
}

void TokenController::OnShow(const std::string& key) {
    if (!_view && viewsSystem) {
        IView* shown = viewsSystem->Show(ViewConfigID::TokensConfig);
        _view = dynamic_cast<TokensView*>(shown);
        if (shown) _viewSubscription.Add(shown->OnHide(), [this](IView&) {
            _view = nullptr;
            _viewSubscription.Clear();
        });
    }
    const PlayerCameras* cameras = playerCameras ? playerCameras.Get() : SceneManager::FindObjectOfType<PlayerCameras>();
    // With a null camera the view still takes the marker, but its UpdateTokens does nothing until
    // a later AddToken brings a camera.
    if (TokensView* view = _view.Get()) view->AddToken(key, tokensModel.Get(), cameras ? cameras->CameraWorld() : nullptr);
}

void TokenController::OnHide(const std::string& key) {
    TokensView* view = _view.Get();
    if (!view) return;
    view->DeleteToken(key);
    // The model erases a marker before it raises onHide, so the count is already 0 when the last
    // one goes.
    if (tokensModel && tokensModel->tokensCount() == 0 && viewsSystem) viewsSystem->Hide(view);
}

}  // namespace game

REGISTER_CONTROLLER(game::ControllerID::TokenController, game::TokenController)
