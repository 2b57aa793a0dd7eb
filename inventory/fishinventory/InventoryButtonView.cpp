/*
 * Builds the icon's highlight from tweens and registers the view with its Click operation.
 */
#include "inventory/fishinventory/InventoryButtonView.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/tween/Tweens.h"

namespace game {

void InventoryButtonView::PlayHilightAnimation() {
    Image* image = icon.Get();
    if (!image) return;
    // Appended steps run one after another, so scale and colour need a sequence each to run side
    // by side. With the default times each lasts 1 + 0.3 + 0.3 = 1.6 seconds.
    auto scale = Tweens::Sequence();
    scale->AppendInterval(timeDelay);
    auto up = Tweens::Scale(image->GetTransform(), buttonScale1, buttonScaleTime1);
    up->SetEase(buttonScaleEase1);
    auto down = Tweens::Scale(image->GetTransform(), buttonScale2, buttonScaleTime2);
    down->SetEase(buttonScaleEase2);
    scale->Append(up);
    scale->Append(down);

    // Starts with the same delay as the scale so that glow and swelling begin together.
    auto colour = Tweens::Sequence();
    colour->AppendInterval(timeDelay);
    auto glow = Tweens::ColorTo(*image, hilightColor, buttonColorTime1);
    glow->SetEase(buttonColorEase1);
    auto back = Tweens::ColorTo(*image, normalColor, buttonColorTime2);
    back->SetEase(buttonColorEase2);
    colour->Append(glow);
    colour->Append(back);
}

}  // namespace game

REGISTER_COMPONENT(game::InventoryButtonView, OPERATION(game::InventoryButtonView, Click))
