#pragma once
// One cell of a roulette strip: the prize's icon, its amount (at least 1) and a background
// in the prize's rarity colour.
#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "inventory/rewards/IReward.h"

namespace game {

class RouletteCellView : public Behaviour {
public:
    void SetData(const IReward& reward);
    void SetIsVisible(bool value) { GetGameObject().SetActive(value); }
    void SetCountText(const std::string& text);
    void SetIcon(const std::string& sprite);
    void SetBackgroundColor(Color color);
    void SetCountVisible(bool value);
    // The landing: the stop sound and a short swell of the cell.
    void PlayReceiveAnimation();

    Image* ItemIcon() const { return _itemIcon.Get(); }
    Image* Background() const { return _background.Get(); }
    Text* CountItemsText() const { return _countItemsText.Get(); }
    Color ColorEasy() const { return _backgroundColorEasy; }
    Color ColorMid() const { return _backgroundColorMid; }
    Color ColorRare() const { return _backgroundColorRare; }

    FIELDS(RouletteCellView, _countItemsObject, _countItemsText, _itemIcon, _background, _backgroundColorEasy,
           _backgroundColorMid, _backgroundColorRare)

private:
    Handle<GameObject> _countItemsObject;
    Handle<Text> _countItemsText;
    Handle<Image> _itemIcon;
    Handle<Image> _background;
    Color _backgroundColorEasy{0.55f, 0.6f, 0.65f, 1};
    Color _backgroundColorMid{0.3f, 0.5f, 0.95f, 1};
    Color _backgroundColorRare{0.75f, 0.35f, 0.9f, 1};
};

}  // namespace game
