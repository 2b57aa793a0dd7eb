#pragma once
// Keeps the fish journal's window in step with FishJournalViewModel.Show while switched on,
// and closes the journal when a bite starts.
#include "core/views/ViewEnableController.h"
#include "fishing/FishingModel.h"
#include "fishing/journal/FishJournalView.h"
#include "fishing/journal/FishJournalViewModel.h"

namespace game {

class FishJournalController : public ViewEnableController<FishJournalView> {
public:
    Inject<FishJournalViewModel> ViewModel{this};
    Inject<FishingModel> fishingModel{this};

    void Enable() override;
    void Disable() override;

protected:
    ViewConfigID GetViewConfigID() const override { return ViewConfigID::FishJournalConfig; }
    bool IsCanShow() const override { return ViewModel && ViewModel->Show(); }

private:
    void OnFishingStateChanged();
    Subscriptions _subscriptions;
};

}  // namespace game
