#pragma once
// Answers a tap on the journal button: the click, the button's highlight cleared, the journal
// opened (also when it is open already).
#include "core/views/ViewControllerBase.h"
#include "fishing/journal/FishJournalButtonView.h"
#include "fishing/journal/FishJournalButtonViewModel.h"
#include "fishing/journal/FishJournalViewModel.h"

namespace game {

class FishJournalButtonViewController : public ViewControllerBase<FishJournalButtonView> {
public:
    Inject<FishJournalViewModel> fishJournalViewModel{this};
    Inject<FishJournalButtonViewModel> fishJournalButtonViewModel{this};

protected:
    void Show() override;
    void Hide() override { _subscriptions.Clear(); }

private:
    void OnClick();
    void ApplyHighlight();
    Subscriptions _subscriptions;
};

}  // namespace game
