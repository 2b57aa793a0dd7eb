/*
 * Draws the tension as a needle angle and a colour, and reports holds while switching the button's
 * spin speed.
 */
#include "fishing/pull/FishingPullView.h"

#include <algorithm>

#include "engine/scene/ComponentRegistry.h"
#include "engine/time/Time.h"

namespace game {

void UI_FishingSlider::SetTension(float tension) {
    const float t = std::clamp(tension, 0.0f, 1.0f);
    // With the default angles, tension 0.75 gives 90 - 180 * 0.75 = -45.
    if (RectTransform* needle = indicator.Get()) needle->SetLocalEulerAngles({0, 0, minAngle + (maxAngle - minAngle) * t});
}

void FishingPullView::SetTension(float tension) {
    const float t = std::clamp(tension, 0.0f, 1.0f);
    // Red rises as green falls: 0.25 gives a quarter red and three quarters green.
    if (Image* image = _colorIndicator.Get()) image->SetColor(Color{t, 1 - t, 0, 1});
    if (UI_FishingSlider* slider = _slider.Get()) slider->SetTension(tension);
}

void FishingPullView::OnPointerDown(PointerEventData&) {
    if (Vibration* buzz = vibration.Get()) buzz->Vibrate();
    OnPointer.Invoke(true);
    rotationSpeed = pullRotationSpeed;
}

void FishingPullView::OnPointerUp(PointerEventData&) {
    OnPointer.Invoke(false);
    rotationSpeed = freeRotationSpeed;
}

void FishingPullView::Update() {
    // Scaling by the frame time keeps the spin independent of the frame rate.
    if (RectTransform* button = pullRotationButton.Get()) button->Rotate({0, 0, -rotationSpeed * Time::DeltaTime()});
}

}  // namespace game

REGISTER_COMPONENT(game::UI_FishingSlider)
REGISTER_COMPONENT(game::FishingPullView)
