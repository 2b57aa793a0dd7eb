#pragma once
// One on-screen marker: its picture, the distance text and the arrow that points off screen.
// It takes only the data handed over for its own key.
#include <string>

#include "core/Game.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace game {

class TokenSingle : public Behaviour {
public:
    void Init(const std::string& key, const std::string& sprite);
    void SetTokenData(const std::string& key, Vector2 position, float scale, const Color& color, const std::string& text,
                      bool isArrow, Vector2 center, bool playAnimation, bool hideoutOvViewSight);
    void UpdateVisability(bool notVisible);
    void UpdateAnimationState();

    const std::string& key() const { return _key; }
    bool IsArrowShown() const;
    bool IsImageShown() const;
    // The animator trigger the marker plays: "pulse" or "idle".
    const std::string& AnimationTrigger() const { return playAnimation ? pulseAnimationTrigger : idleAnimationTrigger; }
    const std::string& LastTrigger() const { return _lastTrigger; }
    Text* TextField() const { return _text.Get(); }
    Image* Picture() const { return _image.Get(); }
    RectTransform* Arrow() const { return arrow.Get(); }
    RectTransform* Rect() { return myPos.Get(); }

    FIELDS(TokenSingle, _text, _image, _arrowImage, arrow)

private:
    Handle<Text> _text;
    Handle<Image> _image;
    Handle<Image> _arrowImage;
    Handle<RectTransform> arrow;
    Handle<RectTransform> myPos;
    bool playAnimation = false;
    std::string pulseAnimationTrigger = "pulse";
    std::string idleAnimationTrigger = "idle";
    std::string _lastTrigger;
    std::string _key;
};

}  // namespace game
