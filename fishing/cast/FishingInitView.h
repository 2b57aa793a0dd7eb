#pragma once
// The cast button: a press raises OnPointerDown_; the controller picks the icon (the active
// one while a cast can be made) and asks for the highlight pulse.
#include <string>

#include "core/views/ViewBase.h"
#include "engine/animation/Animator.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Image.h"

namespace game {

class FishingInitView : public ViewBase, public IPointerDownHandler {
public:
    void OnPointerDown(PointerEventData&) override { OnPointerDown_.Invoke(); }

    void SetIcon(const std::string& sprite) {
        if (Image* image = _image.Get()) image->SetSpriteName(sprite);
    }
    void PlayHilightAnimation() {
        if (Animator* animator = _animator.Get()) animator->SetTrigger(_hilightAnimationTrigger);
    }
    const std::string& IconDefault() const { return _default; }
    const std::string& IconActive() const { return _active; }
    const std::string& Icon() const {
        static const std::string none;
        return _image ? _image->SpriteName() : none;
    }

    Event<> OnPointerDown_;

    FIELDS(FishingInitView, _image, _default, _active, _animator, _hilightAnimationTrigger)

private:
    Handle<Image> _image;
    std::string _default;
    std::string _active;
    Handle<Animator> _animator;
    std::string _hilightAnimationTrigger = "Hilight";
};

}  // namespace game
