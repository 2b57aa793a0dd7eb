#pragma once
// The lure's panel: a buy button with its price while no lure is active, and the time left
// while one is. It only shows what its controller sets and reports the buy press.
#include <string>

#include "core/views/ViewBase.h"
#include "engine/ui/Text.h"

namespace game {

class LureView : public ViewBase {
public:
    // Bound to the buy button in the template.
    void BuyClick() { OnBuyClick.Invoke(); }

    void ActivateBuyLure(bool active);
    void ActivateLureActive(bool active);
    void SetLurePriceText(std::string text);
    void SetTimerText(std::string text);

    GameObject* BuyLureObject() const { return buyLureObject.Get(); }
    GameObject* LureActiveObject() const { return lureActiveObject.Get(); }
    Text* LurePriceText() const { return lurePriceText.Get(); }
    Text* TimerText() const { return timerText.Get(); }

    Event<> OnBuyClick;

    FIELDS(LureView, buyLureObject, lureActiveObject, lurePriceText, timerText)

private:
    Handle<GameObject> buyLureObject;
    Handle<GameObject> lureActiveObject;
    Handle<Text> lurePriceText;
    Handle<Text> timerText;
};

}  // namespace game
