#pragma once
// The tension pull's screen: a dial whose needle and colour (green to red) show the tension,
// the hint, and the round pull button, which spins faster while held. Holding anywhere on
// it pulls; every press buzzes while the player's vibration setting is on.
#include <string>

#include "core/views/ViewBase.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "services/vibration/Vibration.h"

namespace game {

// A dial: the indicator turns about the depth axis from minAngle (tension 0) to maxAngle (1).
class UI_FishingSlider : public Behaviour {
public:
    void SetTension(float tension);
    FIELDS(UI_FishingSlider, minAngle, maxAngle, indicator)

private:
    float minAngle = 90;
    float maxAngle = -90;
    Handle<RectTransform> indicator;
};

class FishingPullView : public ViewBase, public IPointerDownHandler, public IPointerUpHandler {
public:
    void OnPointerDown(PointerEventData&) override;
    void OnPointerUp(PointerEventData&) override;
    void OnDisable() override { rotationSpeed = freeRotationSpeed; }
    void Update() override;

    void SetTension(float tension);
    void SetHint(const std::string& hint) {
        if (Text* text = _hintText.Get()) text->SetText(hint);
    }
    void SetHoldAnimation(bool isHold) { rotationSpeed = isHold ? pullRotationSpeed : freeRotationSpeed; }
    const Text* HintText() const { return _hintText.Get(); }
    const Image* ColorIndicator() const { return _colorIndicator.Get(); }

    Event<bool> OnPointer;

    FIELDS(FishingPullView, _colorIndicator, _slider, _hintText, vibration, pullRotationButton, pullRotationSpeed, freeRotationSpeed)

private:
    Handle<Image> _colorIndicator;
    Handle<UI_FishingSlider> _slider;
    Handle<Text> _hintText;
    Handle<Vibration> vibration;
    Handle<RectTransform> pullRotationButton;
    float pullRotationSpeed = 360;
    float freeRotationSpeed = 60;
    float rotationSpeed = 60;
};

}  // namespace game
