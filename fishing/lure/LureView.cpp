/*
 * Passes the controller's settings on to the panel's objects and labels, looking up each handle at
 * the moment of use and skipping any that yields nothing.
 */
#include "fishing/lure/LureView.h"

#include "engine/scene/ComponentRegistry.h"

namespace game {

namespace {
void Activate(const Handle<GameObject>& object, bool active) {
    if (GameObject* alive = object.Get()) alive->SetActive(active);
}
}  // namespace

void LureView::ActivateBuyLure(bool active) { Activate(buyLureObject, active); }
void LureView::ActivateLureActive(bool active) { Activate(lureActiveObject, active); }

void LureView::SetLurePriceText(std::string text) {
    if (Text* label = lurePriceText.Get()) label->SetText(std::move(text));
}

void LureView::SetTimerText(std::string text) {
    if (Text* label = timerText.Get()) label->SetText(std::move(text));
}

}  // namespace game

// BuyClick is registered with the class because the template's button binds to it.
REGISTER_COMPONENT(game::LureView, OPERATION(game::LureView, BuyClick))
