/*
 * Turns presses on the exit button into an event and swaps its icon by sprite name. The view
 * decides nothing itself: listeners act on the press and callers pick the icon.
 */
#pragma once
// The exit button of the minigame: a press raises OnPointerDown_; two icons.
#include <string>

#include "core/views/ViewBase.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Image.h"

namespace game {

class MiniGameExitView : public ViewBase, public IPointerDownHandler {
public:
    void OnPointerDown(PointerEventData&) override { OnPointerDown_.Invoke(); }
    // Without an image the call does nothing.
    void SetIcon(const std::string& sprite) {
        if (Image* image = _image.Get()) image->SetSpriteName(sprite);
    }
    const std::string& IconDefault() const { return _default; }
    const std::string& IconActive() const { return _active; }

    Event<> OnPointerDown_;

    FIELDS(MiniGameExitView, _image, _default, _active)

private:
    Handle<Image> _image;
    // Sprite names listed in FIELDS; showing one takes a SetIcon call.
    std::string _default;
    std::string _active;
};

}  // namespace game
