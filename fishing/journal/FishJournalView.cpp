#include "fishing/journal/FishJournalView.h"

#include "engine/scene/ComponentRegistry.h"

namespace game {

void FishJournalView::SetHeaderText(std::string text) {
    if (Text* field = headerText.Get()) field->SetText(std::move(text));
}

void FishJournalView::SetNewFishText(std::string text) {
    if (Text* field = newFishText.Get()) field->SetText(std::move(text));
}

}  // namespace game

REGISTER_COMPONENT(game::FishJournalView, OPERATION(game::FishJournalView, Close),
                   OPERATION(game::FishJournalView, ResetData))
