#pragma once
// What a tool's strike can damage. Damageable is the scene component base that answers
// it; DamageableWrapper lets a collider on another object take the strikes for one.
#include "core/Game.h"

namespace game {

class IDamageable {
public:
    virtual ~IDamageable() = default;
    virtual void Damage(float damage, GameObject* source) = 0;
};

class Damageable : public Behaviour, public IDamageable {
public:
    void Damage(float damage, GameObject* source) override = 0;
};

class DamageableWrapper : public Behaviour, public IDamageable {
public:
    void Damage(float damage, GameObject* source) override {
        if (Damageable* target = damgageable.Get()) target->Damage(damage, source);
    }
    Damageable* Target() const { return damgageable.Get(); }
    void SetTarget(Damageable* target) { damgageable.Reset(target); }
    FIELDS(DamageableWrapper, damgageable)

private:
    Handle<Damageable> damgageable;
};

}  // namespace game
