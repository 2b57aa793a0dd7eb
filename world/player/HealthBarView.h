#pragma once
// The player's health bar on the HUD: the main bar filled by health against its maximum, an
// addon segment beside it for the extra health that is used up first, the current health as
// a whole number (a front text over its backing) and a delta bar that marks the recent change,
// tinted by whether health rose or fell. The delta bar shares the main bar's parent and grows
// rightward from its left edge (pivot x 0); the addon segment continues the main bar to its right.
#include "core/views/ViewBase.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace game {

class HealthBarView : public ViewBase {
public:
    Text* ValueFront() const { return _valueFront.Get(); }
    Text* ValueBack() const { return _valueBack.Get(); }
    Image* ValueImage() const { return _valueImage.Get(); }
    GameObject* ValueAddonObject() const { return _valueAddonObject.Get(); }
    Image* AddonImage() const { return _addonImage.Get(); }
    GameObject* DeltaHealthObject() const { return _deltaHealthObject.Get(); }
    Image* DeltaHealthImage() const { return _deltaHealthImage.Get(); }
    RectTransform* DeltaHealthRect() const { return _deltaHealthRect.Get(); }
    RectTransform* HealthRect() const { return _healthRect.Get(); }
    RectTransform* HealthAddonRect() const { return _healthAddonRect.Get(); }
    Color DeltaHealthAddColor() const { return _deltaHealthAddColor; }
    Color DeltaHealthRemoveColor() const { return _deltaHealthRemoveColor; }
    float DeltaSpeedMul() const { return _deltaSpeedMul; }

    FIELDS(HealthBarView, _valueFront, _valueBack, _valueImage, _valueAddonObject, _addonImage, _deltaHealthObject,
           _deltaHealthImage, _deltaHealthRect, _healthRect, _healthAddonRect, _deltaHealthAddColor,
           _deltaHealthRemoveColor, _deltaSpeedMul)

private:
    Handle<Text> _valueFront;
    Handle<Text> _valueBack;
    Handle<Image> _valueImage;
    Handle<GameObject> _valueAddonObject;
    Handle<Image> _addonImage;
    Handle<GameObject> _deltaHealthObject;
    Handle<Image> _deltaHealthImage;
    Handle<RectTransform> _deltaHealthRect;
    Handle<RectTransform> _healthRect;
    Handle<RectTransform> _healthAddonRect;
    Color _deltaHealthAddColor{0.45f, 0.9f, 0.4f, 1};
    Color _deltaHealthRemoveColor{0.95f, 0.3f, 0.25f, 1};
    float _deltaSpeedMul = 3;
};

}  // namespace game
