#pragma once
// The trader bubble: a small panel pinned above the camp fire telling what all the carried
// fish are worth. Its anchored position is kept inside the clamp bounds (canvas units).
#include <string>

#include "core/views/ViewBase.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace game {

class SellFishView : public ViewBase {
public:
    void SetMessageText(std::string text) {
        if (Text* label = messageText.Get()) label->SetText(std::move(text));
    }
    void SetCoinsText(std::string text) {
        if (Text* label = coinsText.Get()) label->SetText(std::move(text));
    }
    Text* MessageText() const { return messageText.Get(); }
    Text* CoinsText() const { return coinsText.Get(); }
    RectTransform* GetRectTransform() const { return rectTransform.Get(); }

    // Raised to the lower bound, then lowered to the upper bound, per axis; a coordinate that
    // is not a number (a projection of a point at the camera) takes the lower bound.
    void SetScreenPosition(Vector2 position);
    Vector2 Clamp(Vector2 position) const;

    FIELDS(SellFishView, messageText, coinsText, rectTransform, minScreenPositionX, maxScreenPositionX,
           minScreenPositionY, maxScreenPositionY)

private:
    Handle<Text> messageText;
    Handle<Text> coinsText;
    Handle<RectTransform> rectTransform;
    float minScreenPositionX = -800;
    float maxScreenPositionX = 800;
    float minScreenPositionY = -400;
    float maxScreenPositionY = 400;
};

}  // namespace game
