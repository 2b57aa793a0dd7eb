#pragma once
// The lootbox window: the chest that drops in and opens on a tap, the row of roulette slots
// and the stop and take-all buttons. It holds no game state.
#include <functional>
#include <string>
#include <vector>

#include "core/views/ViewBase.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "inventory/lootbox/RouletteSlotView.h"

namespace game {

class LootBoxView : public ViewBase {
public:
    const std::vector<Handle<RouletteSlotView>>& Slots() const { return slots; }
    Button* StopButton() const { return stopButton.Get(); }
    Button* TakeAllButton() const { return takeAllButton.Get(); }
    Button* ChestButton() const { return chestButton.Get(); }
    Text* StopButtonTextLabel() const { return stopButtonText.Get(); }
    Text* TakeAllButtonTextLabel() const { return takeAllButtonText.Get(); }
    GameObject* SlotsView() const { return slotsView.Get(); }
    GameObject* LootBoxHighlight() const { return lootBoxHighlight.Get(); }
    RectTransform* LootChestTransform() const { return lootChestTransform.Get(); }

    void StopButtonText(const std::string& text);
    void TakeAllButtonText(const std::string& text);
    void ChestIcon(const std::string& sprite);

    // From above to its place, a landing thump and squash; the chest takes taps afterwards.
    void PlayChestApearAnimation();
    // The chest swells and vanishes, then the callback runs.
    void PlayChestOpenAnimation(std::function<void()> callback);
    void ShowSlots();
    // A new slot from the template, placed first in the row and appended to Slots.
    RouletteSlotView* AddSlot();
    // Scales the whole window up from nothing (bound in scene data where wanted).
    void PlayAnimation();

    void OnDisable() override;

    FIELDS(LootBoxView, slots, lootChestImage, lootChestTransform, chestButton, stopButton, stopButtonText,
           takeAllButton, takeAllButtonText, slotsView, slotsHolder, slotPref, lootBoxHighlight, startChestPosition,
           endChestPosition, endScale, startDelay, apearAnimationTime, openAnimationTime, animationTime, ease)

private:
    void SetChestInteractable(bool value);
    void SetHighlight(bool value);

    std::vector<Handle<RouletteSlotView>> slots;
    Handle<Image> lootChestImage;
    Handle<RectTransform> lootChestTransform;
    Handle<Button> chestButton;
    Handle<Button> stopButton;
    Handle<Text> stopButtonText;
    Handle<Button> takeAllButton;
    Handle<Text> takeAllButtonText;
    Handle<GameObject> slotsView;
    Handle<Transform> slotsHolder;
    Handle<RouletteSlotView> slotPref;
    Handle<GameObject> lootBoxHighlight;
    Vector2 startChestPosition{0, 900};
    Vector2 endChestPosition{0, 40};
    Vector3 endScale{1.6f, 1.6f, 1};
    float startDelay = 0.2f;
    float apearAnimationTime = 0.3f;
    float openAnimationTime = 0.3f;
    float animationTime = 0.3f;
    Ease ease = Ease::InQuad;

    SequencePtr chestSequence;
};

}  // namespace game
