/*
 * Looks up an image's sprite by name and cuts its rectangle down to the filled fraction.
 */
#include "engine/ui/Image.h"

#include <cmath>

#include "engine/scene/ComponentRegistry.h"

namespace engine {

const Sprite* Image::GetSprite() const {
    if (_sprite.empty()) return nullptr;
    return SpriteLibrary::Current().Find(_sprite);
}

void Image::SetFillAmount(float amount) { _fillAmount = std::isnan(amount) ? 0.0f : Math::Clamp01(amount); }

Rect Image::FilledRect() const {
    const RectTransform* rectTransform = GetRectTransform();
    Rect rect = rectTransform ? rectTransform->GetRect() : Rect{};
    // Other image types, and radial fills further down, get the whole rectangle.
    if (_type != ImageType::Filled) return rect;
    const float amount = Math::Clamp01(_fillAmount);
    if (_fillMethod == FillMethod::Horizontal) {
        const float width = rect.width * amount;
        // Origin 1 keeps the right edge in place: x 0, width 200 and amount 0.25 give x 150, width
        // 50.
        if (_fillOrigin == 1) rect.x += rect.width - width;
        rect.width = width;
    } else if (_fillMethod == FillMethod::Vertical) {
        const float height = rect.height * amount;
        if (_fillOrigin == 1) rect.y += rect.height - height;
        rect.height = height;
    }
    return rect;
}

}  // namespace engine

REGISTER_COMPONENT(engine::Image)
