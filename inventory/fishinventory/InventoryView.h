#pragma once
// The fish window: one cell view per fish cell, and the button row with the add-cell buttons
// (pearls or a rewarded video) and the sell-all button. It slides in from the side when it
// unfolds and out when it collapses. Its controller fills it; it only shows and reports taps.
#include <optional>
#include <string>
#include <vector>

#include "core/views/ViewBase.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "inventory/cellviews/CellView.h"

namespace game {

class InventoryView : public ViewBase {
public:
    const std::vector<Handle<CellView>>& Cells() const { return cells; }
    // Cell views in list order (missing ones skipped).
    std::vector<CellView*> CellViews() const;
    // Clones the first cell view under the same parent, places the clone first among its
    // siblings and appends it to the list; null when the view has no cell view to clone.
    CellView* AddCellView();

    RectTransform* GetRectTransform() const { return rectTransform.Get(); }
    GameObject* ButtonsHolder() const { return buttonsHolder.Get(); }
    Button* AddCellButton() const { return addCellButton.Get(); }
    Button* AddCellVideoButton() const { return addCellVideoButton.Get(); }
    Button* SellButton() const { return sellButton.Get(); }
    const std::string& DefaultIcon() const { return defaultIcon; }
    const Color& DefaultIconColor() const { return defaultIconColor; }

    void SetAddCellButtonLable(std::string text) { SetTextOf(addCellButtonLable, std::move(text)); }
    void SetAddCellVideoButtonLable(std::string text) { SetTextOf(addCellVideoButtonLable, std::move(text)); }
    void SetSellButtonLable(std::string text) { SetTextOf(sellButtonLable, std::move(text)); }
    Text* AddCellButtonLable() const { return addCellButtonLable.Get(); }
    Text* AddCellVideoButtonLable() const { return addCellVideoButtonLable.Get(); }
    Text* SellButtonLable() const { return sellButtonLable.Get(); }

    void PlayUnfoldAnimation();
    void PlayCollapseAnimation();
    const std::optional<float>& DefaultXPosition() const { return defaultXPosition; }

    // Bound to the three buttons in the template.
    void SellButtonClick() { OnSellButtonClick.Invoke(); }
    void AddCellButtonClick() { OnAddCellButtonClick.Invoke(); }
    void AddCellVideoButtonClick() { OnAddCellVideoButtonClick.Invoke(); }
    Event<> OnSellButtonClick;
    Event<> OnAddCellButtonClick;
    Event<> OnAddCellVideoButtonClick;

    void OnDestroy() override;

    FIELDS(InventoryView, cells, rectTransform, buttonsHolder, addCellButton, addCellVideoButton,
                  sellButton, defaultIcon, defaultIconColor, addCellButtonLable, addCellVideoButtonLable,
                  sellButtonLable, animationTime, xAxisAnimationShift)

private:
    // Sets a label, shrinking its font below the template's size when the text is wider than
    // the label (long texts in some languages).
    void SetTextOf(const Handle<Text>& field, std::string text);
    void RememberDefaultX();
    void KillSlide();

    std::vector<Handle<CellView>> cells;
    Handle<RectTransform> rectTransform;
    Handle<GameObject> buttonsHolder;
    Handle<Button> addCellButton;
    Handle<Button> addCellVideoButton;
    Handle<Button> sellButton;
    std::string defaultIcon;
    Color defaultIconColor{1, 1, 1, 0.3f};
    Handle<Text> addCellButtonLable;
    Handle<Text> addCellVideoButtonLable;
    Handle<Text> sellButtonLable;
    float animationTime = 0.3f;
    float xAxisAnimationShift = 100;
    std::optional<float> defaultXPosition;
    TweenPtr _slide;
    std::vector<std::pair<Handle<Text>, float>> _baseFontSizes;
};

}  // namespace game
