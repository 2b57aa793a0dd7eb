/*
 * Fills one journal card and passes taps and presses on as events that carry the card itself. A
 * locked fish keeps its picture, tinted black, while its name is hidden and emptied.
 */
#include "fishing/journal/FishCardView.h"

#include <cctype>

#include "engine/scene/ComponentRegistry.h"

namespace game {

std::string TierCaption(TierType tier) {
    std::string caption = EnumToString(tier);
    // toupper is undefined for negative values, which a plain char may hold, hence the unsigned
    // cast.
    for (char& c : caption) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return caption;
}

void FishCardView::OnPointerClick(PointerEventData& /*eventData*/) { OnClick.Invoke(*this); }

void FishCardView::OnPointerDown(PointerEventData& /*eventData*/) { OnCardPointerDown.Invoke(*this); }

void FishCardView::SetIcon(const std::string& sprite, bool unlocked) {
    if (Image* image = iconImage.Get()) {
        image->SetSpriteName(sprite);
        // The colour is set in both cases, so a card reused for a caught fish does not stay black.
        image->SetColor(unlocked ? Color{1, 1, 1, 1} : Color{0, 0, 0, 1});
    }
}

void FishCardView::SetName(bool unlocked, std::string name) {
    if (GameObject* object = nameObject.Get()) object->SetActive(unlocked);
    if (Text* text = nameText.Get()) text->SetText(unlocked ? std::move(name) : std::string());
}

void FishCardView::SetTier(TierType tier) {
    Text* text = tierText.Get();
    if (!text) return;
    text->SetText(TierCaption(tier));
    switch (tier) {
        case TierType::tier2: text->SetColor(tier2Color); break;
        case TierType::tier3: text->SetColor(tier3Color); break;
        case TierType::tier4: text->SetColor(tier4Color); break;
        // Covers tier1 and any value without a case of its own.
        default: text->SetColor(tier1Color); break;
    }
}

void FishCardView::SetOutlineSelected(bool selected) {
    if (Image* image = outline.Get()) image->SetColor(selected ? selectionOutlnieColor : normalOutlnieColor);
}

}  // namespace game

REGISTER_COMPONENT(game::FishCardView)
