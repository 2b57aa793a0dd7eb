#pragma once
// One offer of the store window: its icon, the pearls it gives, its price on the buy button
// and the mark shown instead of a price while the store cannot be reached. The buy button is
// listened to only while the entry is enabled.
#include <string>

#include "core/Game.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

class StoreEntryView : public Behaviour {
public:
    void OnEnable() override;
    void OnDisable() override;

    void SetRewardField(const std::string& text);
    void SetPriceField(const std::string& text);
    void SetNoConnectionIconActive(bool value);

    Text* RewardField() const { return rewardField.Get(); }
    Text* PriceField() const { return priceField.Get(); }
    Button* BuyButton() const { return buyButton.Get(); }
    GameObject* NoConnectionIcon() const { return noConnectionIcon.Get(); }

    Event<> OnBuyClick;

    FIELDS(StoreEntryView, icon, rewardField, priceField, buyButton, noConnectionIcon)

private:
    Handle<Image> icon;
    Handle<Text> rewardField;
    Handle<Text> priceField;
    Handle<Button> buyButton;
    Handle<GameObject> noConnectionIcon;
    Subscriptions _buttons;
};

}  // namespace game
