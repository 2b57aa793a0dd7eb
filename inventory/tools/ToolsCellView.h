#pragma once
// One owned tool in the tools panel: icon, count, durability bar, a broken mark and an add
// button with the pearl price of one more. Item is the very stack held in the tools inventory.
#include <string>

#include "core/views/ViewBase.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "inventory/items/InventoryItem.h"

namespace game {

class ToolsCellView : public ViewBase {
public:
    void Awake() override;

    const InventoryItemPtr& Item() const { return _item; }
    void SetItem(InventoryItemPtr item) { _item = std::move(item); }

    void SetIcon(const std::string& sprite);
    void SetIconColor(Color color);
    void SetBroken(bool broken);
    void SetDurabilityActive(bool active);
    void SetAddButtonActive(bool active);
    void SetAddButtonText(const std::string& text);
    void SetCountText(const std::string& text);
    void SetCountTextColor(Color color);
    void SetDurabilityfill(float fill);
    bool IsAddButtonsActive() const;

    Color NormalIconColor() const { return normalIconColor; }
    Color BrokenIconColor() const { return brokenIconColor; }
    Color NormalTextColor() const { return normalTextColor; }
    Color BrokenTextColor() const { return brokenTextColor; }
    Image* Icon() const { return icon.Get(); }
    Image* RepairFillImage() const { return repairFillImage.Get(); }
    Text* CountText() const { return countText.Get(); }
    Text* AddButtonText() const { return addButtonText.Get(); }
    GameObject* BrokenObject() const { return brokenObject.Get(); }
    GameObject* DurabilityObject() const { return durabilityObject.Get(); }

    void AddClick() { OnAddClick.Invoke(_item); }
    void ToolClick() { OnToolClick.Invoke(this); }
    Event<InventoryItemPtr> OnAddClick;
    Event<ToolsCellView*> OnToolClick;

    FIELDS(ToolsCellView, icon, repairFillImage, normalIconColor, brokenIconColor, normalTextColor, brokenTextColor,
           brokenObject, durabilityObject, addButtonObject, addButtonText, countText, toolButton)

private:
    Handle<Image> icon;
    Handle<Image> repairFillImage;
    Color normalIconColor{1, 1, 1, 1};
    Color brokenIconColor{1, 1, 1, 0.35f};
    Color normalTextColor{1, 1, 1, 1};
    Color brokenTextColor{1, 0.35f, 0.3f, 1};
    Handle<GameObject> brokenObject;
    Handle<GameObject> durabilityObject;
    Handle<GameObject> addButtonObject;
    Handle<Text> addButtonText;
    Handle<Text> countText;
    Handle<Button> toolButton;  // the cell itself: a tap toggles the add button
    InventoryItemPtr _item;
    float _addFontSize = 0;  // the label's authored size, before any shrinking
    Subscriptions _buttons;
};

}  // namespace game
