#pragma once
// A view shown and hidden by an animator: Show sets the trigger "Show" and the animation's
// last clip event calls _Show, which reports the view shown; Hide does the same with "Hide"
// and _Hide. Without an animator it reports at once, like the plain view.
#include "core/views/IView.h"
#include "engine/animation/Animator.h"

namespace game {

class ViewAnimateBase : public Behaviour, public IView {
public:
    void Show() override;
    void Hide() override;
    Event<IView&>& OnShow() override { return _onShow; }
    Event<IView&>& OnHide() override { return _onHide; }

    // Called by the animation's clip events.
    void _Show() { _onShow.Invoke(*this); }
    void _Hide() { _onHide.Invoke(*this); }

    Animator* GetAnimator() const { return _animator.Get(); }
    void SetAnimator(Animator* animator) { _animator.Reset(animator); }
    static int TriggerIdShow() { return Animator::StringToHash("Show"); }
    static int TriggerIdHide() { return Animator::StringToHash("Hide"); }

    FIELDS(ViewAnimateBase, _animator)

private:
    Handle<Animator> _animator;
    Event<IView&> _onShow;
    Event<IView&> _onHide;
};

}  // namespace game
