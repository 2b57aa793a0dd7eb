#pragma once
// Lifts one user-interface element above the tutorial's dark overlay while enabled: the
// element's own canvas sorts on its own at order 100; disabling drops it back to 0. View
// controllers switch it with Extensions::SafeActivateComponent / SafeDeactivateComponent.
// An element without a canvas gets one when the highlight wakes.
//
// TutorialHilightAndAnimation also marks the element as animated (IsAnimating) while enabled;
// the pulse itself belongs to the tutorial's animator set-up.
#include "core/Game.h"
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
    bool IsAnimating() const { return _animating; }

protected:
    void ApplyEffect() override;
    void RemoveEffect() override;

private:
    bool _animating = false;
};

}  // namespace game
