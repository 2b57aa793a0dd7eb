/*
 * Show subscribes OnUpdate to the game's update event, and each call writes the tutorial step and
 * the minigame flag into the view.
 */
#include "debug/info/DebugInfoViewController.h"

#include "core/helpers/Format.h"
#include "engine/scene/ComponentRegistry.h"

namespace game {

void DebugInfoViewController::Show() {
    // Clearing first keeps a repeated Show from leaving two handlers subscribed.
    _subscriptions.Clear();
    if (gameUpdateModel) _subscriptions.Add(gameUpdateModel->OnUpdate, [this] { OnUpdate(); });
}

void DebugInfoViewController::OnUpdate() {
    DebugInfoView* view = View();
    if (!view) return;
    if (tutorialModel) view->SetTutorialField(Format("step: {0}", tutorialModel->Step()));
    const bool minigame = miniGameStateModel && miniGameStateModel->IsMinigame();
    view->SetGameStateInfoField(std::string("minigame: ") + (minigame ? "true" : "false"));
}

}  // namespace game

REGISTER_COMPONENT(game::DebugInfoViewController)
