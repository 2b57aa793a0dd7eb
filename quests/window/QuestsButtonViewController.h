#pragma once
// The HUD quests button: lit while any quest's reward can be taken, lifted above the
// tutorial's overlay while the tutorial asks, and a tap opens the quests window.
#include "core/views/ViewControllerBase.h"
#include "quests/QuestModel.h"
#include "quests/window/QuestsButtonView.h"
#include "quests/window/QuestsButtonViewModel.h"
#include "quests/window/QuestsViewModel.h"

namespace game {

class QuestsButtonViewController : public ViewControllerBase<QuestsButtonView> {
public:
    Inject<QuestsViewModel> questsViewModel{this};
    Inject<QuestModel> questModel{this};
    Inject<QuestsButtonViewModel> questsButtonViewModel{this};

    void UpdateHilight();
    void UpdateTutorialHilight();

protected:
    void Show() override;
    void Hide() override { _subscriptions.Clear(); }

private:
    void OnClick();
    Subscriptions _subscriptions;
};

}  // namespace game
