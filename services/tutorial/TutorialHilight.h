#pragma once
// Lifts one user-interface element above the tutorial's dark overlay while enabled: the
// element's own canvas sorts on its own at order 100; disabling drops it back to 0. View
// controllers switch it with Extensions::SafeActivateComponent / SafeDeactivateComponent
// while their tutorial flag is set. An element without a canvas gets one when the highlight
// wakes.
//
// TutorialHilightAndAnimation also pulses the element while enabled: it puts the animator
// controller of TutorialHilightModel on the element's animator (added when missing), enables
// it and plays the pulse state. Disabled, it plays the idle state at once and switches the
// animator off one frame later, once the idle pose has been applied.
#include "core/Game.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Canvas.h"

namespace game {

class TutorialHilight : public Behaviour {
public:
    void Awake() override { Init(); }
    void OnEnable() override { ApplyEffect(); }
    void OnDisable() override { RemoveEffect(); }

    Canvas* GetCanvas() const { return canvas.Get(); }

protected:
    virtual void Init();
    virtual void ApplyEffect();
    virtual void RemoveEffect();

private:
    Handle<Canvas> canvas;
};

class TutorialHilightAndAnimation : public TutorialHilight {
public:
    Animator* GetAnimator() const { return animator.Get(); }
    // True from the pulse's start until the highlight is disabled.
    bool IsAnimating() const { return _animating; }

protected:
    void Init() override;
    void ApplyEffect() override;
    void RemoveEffect() override;

private:
    void StopPendingSwitchOff();

    Handle<Animator> animator;
    bool _animating = false;
    int _switchOffRoutine = -1;  // the routine that switches the animator off, -1: none
};

}  // namespace game
