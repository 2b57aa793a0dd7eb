/*
 * Turns presses into one hold event and displays the values it is given, without judging the pull
 * itself. The setters do nothing when a handle has no target.
 */
#pragma once
// The slider pull's screen: the fish's and the player's sliders side by side, the lose
// budget, the hint; holding anywhere on it raises the player's slider.
#include <string>

#include "core/views/ViewBase.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace game {

class FishingCraftPullView : public ViewBase, public IPointerDownHandler, public IPointerUpHandler {
public:
    void OnPointerDown(PointerEventData&) override { OnPointer.Invoke(true); }
    void OnPointerUp(PointerEventData&) override { OnPointer.Invoke(false); }

    void SetPlayerSlider(float value) { SetSlider(_playerSlider, value); }
    void SetFishSlider(float value) { SetSlider(_fishSlider, value); }
    // Takes the share of the budget left: 3 of 4 seconds gives 0.75.
    void SetLoseSlider(float value) { SetSlider(_loseSlider, value); }
    void SetPlayerSliderColor(const Color& color) {
        if (Image* handle = _playerHandlerImage.Get()) handle->SetColor(color);
    }
    void SetHint(const std::string& hint) {
        if (Text* text = _hintText.Get()) text->SetText(hint);
    }
    // The pull controller picks one of these two colours and hands it back through
    // SetPlayerSliderColor.
    const Color& PlayerHandlerGoodColor() const { return _playerHandlerGoodColor; }
    const Color& PlayerHandlerBadColor() const { return _playerHandlerBadColor; }
    const Text* HintText() const { return _hintText.Get(); }
    const Slider* LoseSlider() const { return _loseSlider.Get(); }

    // Carries true on a press and false on a release.
    Event<bool> OnPointer;

    FIELDS(FishingCraftPullView, _hintText, _playerSlider, _fishSlider, _loseSlider, _playerHandlerImage,
           _playerHandlerGoodColor, _playerHandlerBadColor)

private:
    static void SetSlider(const Handle<Slider>& slider, float value) {
        // Setting without notifying keeps writes from code from being announced as slider changes.
        if (Slider* target = slider.Get()) target->SetValueWithoutNotify(value);
    }

    Handle<Text> _hintText;
    Handle<Slider> _playerSlider;
    Handle<Slider> _fishSlider;
    Handle<Slider> _loseSlider;
    Handle<Image> _playerHandlerImage;
    // These are defaults; both colours are listed in FIELDS along with the handles, so scene data
    // can replace them.
    Color _playerHandlerGoodColor{0.3f, 0.85f, 0.3f, 1};
    Color _playerHandlerBadColor{0.9f, 0.3f, 0.25f, 1};
};

}  // namespace game
