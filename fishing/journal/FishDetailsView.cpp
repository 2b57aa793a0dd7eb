#include "fishing/journal/FishDetailsView.h"

#include "engine/scene/ComponentRegistry.h"

namespace game {

void FishDetailsView::SetFishNameField(std::string text) {
    if (Text* field = fishNameField.Get()) field->SetText(std::move(text));
}

void FishDetailsView::SetLocationField(std::string text) {
    if (Text* field = locationField.Get()) field->SetText(std::move(text));
}

void FishDetailsView::SetFishCatchCountField(std::string text) {
    if (Text* field = fishCatchCountField.Get()) field->SetText(std::move(text));
}

void FishDetailsView::SetFishIcon(const std::string& sprite) {
    if (Image* image = fishIcon.Get()) image->SetSpriteName(sprite);
}

void FishDetailsView::SetFishIconColor(const Color& color) {
    if (Image* image = fishIcon.Get()) image->SetColor(color);
}

void FishDetailsView::ActivateNewFishLabel(bool active) {
    if (GameObject* label = newFishLabel.Get()) label->SetActive(active);
}

}  // namespace game

REGISTER_COMPONENT(game::FishDetailsView)
