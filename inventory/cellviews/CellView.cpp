/*
 * Pushes display state into the linked scene objects and forwards taps to OnClick with the cell
 * view itself as argument. Each link is optional: a setter whose target is absent does nothing, so
 * layouts may omit parts.
 */
#include "inventory/cellviews/CellView.h"

#include "engine/scene/ComponentRegistry.h"

namespace game {

void CellView::SetIcon(const std::string& sprite) {
    Image* image = icon.Get();
    if (!image) return;
    image->SetColor(normalColor);
    image->SetSpriteName(sprite);
}

void CellView::SetEmptyIcon() {
    Image* image = icon.Get();
    if (!image) return;
    // The colour changes along with the sprite; SetIcon restores normalColor, so the two calls can
    // alternate freely.
    image->SetColor(emptyColor);
    image->SetSpriteName({});
}

void CellView::SetIconColor(const Color& color) {
    if (Image* image = icon.Get()) image->SetColor(color);
}

void CellView::SetOutlineSelected(bool selected) {
    if (Image* image = outline.Get()) image->GetGameObject().SetActive(selected);
}

void CellView::ActivatePrice(bool active) {
    if (GameObject* price = priceObject.Get()) price->SetActive(active);
}

void CellView::SetDefaultBackgroundColor() {
    if (Image* image = background.Get()) image->SetColor(defaultBackgroundColor);
}

void CellView::SetTierBackgroundColor(TierType tier) {
    if (Image* image = background.Get()) image->SetColor(colorProfile.GetColor(tier));
}

void CellView::OnPointerClick(PointerEventData& /*eventData*/) { OnClick.Invoke(*this); }

}  // namespace game

REGISTER_COMPONENT(game::CellView)
