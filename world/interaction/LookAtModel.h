#pragma once
// The look-at target the player's view rests on, as LookAtController decides it. Every
// target it holds is a weak handle: a target destroyed while looked at reads as none and
// is never compared or called after its death, and the next look-at decision hears that
// death as the change to none (logged, OnLookAtChanged raised once).
#include "core/Game.h"
#include "world/interaction/ILookAtTarget.h"

namespace game {

class LookAtModel : public Behaviour {
public:
    Event<> OnLookAtChanged;

    // The current target's kind, none 6 without one.
    game::LookAtObjectType LookAtObjectType() const;
    ILookAtTarget* lookAtTarget() const;
    // Makes target (or none) the current one; see the .cpp for the steps.
    void LookAt(ILookAtTarget* target);
    void LookAtMinable(MinableLookAtTarget* target) { _minableIdentificator.Reset(target); }
    bool TryGetAsMinableIdentificator(MinableLookAtTarget*& target) const {
        target = _minableIdentificator.Get();
        return target != nullptr;
    }
    MinableLookAtTarget* minableIdentificator() const { return _minableIdentificator.Get(); }
    void SetMinableIdentificator(MinableLookAtTarget* target) { _minableIdentificator.Reset(target); }
    bool LookedAtOtherFishZone() const { return _lookedAtOtherFishZone; }
    void SetLookedAtOtherFishZone(bool value) { _lookedAtOtherFishZone = value; }
    void Reset() { _minableIdentificator.Reset(); }

private:
    static Handle<Component> HandleOf(ILookAtTarget* target);

    Handle<Component> _lookAtTarget;  // the component implementing ILookAtTarget
    Handle<MinableLookAtTarget> _minableIdentificator;
    bool _hasTarget = false;  // a target was set, though it may have died since
    bool _lookedAtOtherFishZone = false;
};

}  // namespace game
