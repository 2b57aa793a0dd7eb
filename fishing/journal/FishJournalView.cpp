/*
 * Holds the window's passive side: each text setter writes to its control if the handle resolves
 * and otherwise drops the text, and the registered operations pass presses on as events.
 */
#include "fishing/journal/FishJournalView.h"

#include "engine/scene/ComponentRegistry.h"

namespace game {

void FishJournalView::SetHeaderText(std::string text) {
    if (Text* field = headerText.Get()) field->SetText(std::move(text));
}

void FishJournalView::SetNewFishText(std::string text) {
    if (Text* field = newFishText.Get()) field->SetText(std::move(text));
}

void FishJournalView::SetRecordFishText(std::string text) {
    if (Text* field = recordFishText.Get()) field->SetText(std::move(text));
}

// The result refers to a member of this view, so copy it if it must outlive the window.
const Color& FishJournalView::TierColor(TierType tier) const {
    switch (tier) {
        case TierType::tier2: return tier2Color;
        case TierType::tier3: return tier3Color;
        case TierType::tier4: return tier4Color;
        default: return tier1Color;
    }
}

}  // namespace game

REGISTER_COMPONENT(game::FishJournalView, OPERATION(game::FishJournalView, Close),
                   OPERATION(game::FishJournalView, ResetData))
