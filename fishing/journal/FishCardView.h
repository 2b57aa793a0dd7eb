#pragma once
// One card of the journal's carousel: the fish's picture, its name (only once caught), its
// tier and an outline that marks the selected card. Reports taps and presses with itself.
#include <string>

#include "engine/ui/EventHandlers.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "inventory/data/ItemEnums.h"

namespace game {

class FishCardView : public Behaviour, public IPointerClickHandler, public IPointerDownHandler {
public:
    void OnPointerClick(PointerEventData& eventData) override;
    void OnPointerDown(PointerEventData& eventData) override;

    void SetIcon(const std::string& sprite, bool unlocked);
    void SetName(bool unlocked, std::string name);
    void SetTier(TierType tier);
    void SetOutlineSelected(bool selected);

    Image* IconImage() const { return iconImage.Get(); }
    GameObject* NameObject() const { return nameObject.Get(); }
    Text* NameText() const { return nameText.Get(); }
    Text* TierText() const { return tierText.Get(); }
    Image* Outline() const { return outline.Get(); }
    const Color& NormalOutlineColor() const { return normalOutlnieColor; }
    const Color& SelectionOutlineColor() const { return selectionOutlnieColor; }

    int CardID = 0;
    Event<FishCardView&> OnClick;
    Event<FishCardView&> OnCardPointerDown;

    FIELDS(FishCardView, iconImage, nameObject, nameText, tierText, outline, normalOutlnieColor, selectionOutlnieColor,
           tier1Color, tier2Color, tier3Color, tier4Color)

private:
    Handle<Image> iconImage;
    Handle<GameObject> nameObject;
    Handle<Text> nameText;
    Handle<Text> tierText;
    Handle<Image> outline;
    Color normalOutlnieColor{1, 1, 1, 1};
    Color selectionOutlnieColor{1, 0.8f, 0.2f, 1};
    Color tier1Color{1, 1, 1, 1};
    Color tier2Color{1, 1, 1, 1};
    Color tier3Color{1, 1, 1, 1};
    Color tier4Color{1, 1, 1, 1};
};

// "TIER1" for tier1: the tier's name in capitals, as the journal writes it.
std::string TierCaption(TierType tier);

}  // namespace game
