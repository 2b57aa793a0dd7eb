#pragma once
// The fish journal's window: a header, the carousel of fish cards, the details of the
// selected fish, the label texts and a close button. It only shows what its controller
// writes and reports the close press.
#include <string>

#include "core/views/ViewBase.h"
#include "engine/ui/Text.h"
#include "fishing/journal/FishDetailsView.h"
#include "fishing/journal/FishSwipeView.h"

namespace game {

class FishJournalView : public ViewBase {
public:
    // Bound to the window's controls in the template.
    void Close() { OnClose.Invoke(); }
    void ResetData() { OnResetData.Invoke(); }

    void SetHeaderText(std::string text);
    void SetNewFishText(std::string text);
    void SetRecordFishText(std::string text);
    // The tier2..tier4 colours for those tiers, the tier1 colour for any other.
    const Color& TierColor(TierType tier) const;

    Text* HeaderText() const { return headerText.Get(); }
    FishDetailsView* GetFishDetailsView() const { return fishDetailsView.Get(); }
    FishSwipeView* GetFishSwipeView() const { return fishSwipeView.Get(); }
    Text* NewFishText() const { return newFishText.Get(); }
    Text* RecordFishText() const { return recordFishText.Get(); }

    Event<> OnClose;
    Event<> OnResetData;

    FIELDS(FishJournalView, headerText, fishDetailsView, fishSwipeView, tier1Color, tier2Color, tier3Color, tier4Color,
           newFishText, recordFishText)

private:
    Handle<Text> headerText;
    Handle<FishDetailsView> fishDetailsView;
    Handle<FishSwipeView> fishSwipeView;
    Color tier1Color{0.55f, 0.6f, 0.65f, 1};
    Color tier2Color{0.3f, 0.7f, 0.35f, 1};
    Color tier3Color{0.3f, 0.45f, 0.9f, 1};
    Color tier4Color{0.85f, 0.55f, 0.15f, 1};
    Handle<Text> newFishText;
    Handle<Text> recordFishText;
};

}  // namespace game
