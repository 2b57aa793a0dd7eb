#pragma once
// What a tool's strike damages: a mineable object, or a collider standing in for one.
#include "core/Game.h"

namespace game {

class IDamageable {
public:
    virtual ~IDamageable() = default;
    virtual void Damage(float amount, GameObject* source) = 0;
};

// A scene component that answers strikes; subclasses give the damage.
class Damageable : public Behaviour, public IDamageable {
public:
    void Damage(float amount, GameObject* source) override = 0;
};

// A collider on another object that passes its strikes on to a damageable.
class DamageableWrapper : public Behaviour, public IDamageable {
public:
    void Damage(float amount, GameObject* source) override {
        if (Damageable* target = damgageable.Get()) target->Damage(amount, source);
    }
    FIELDS(DamageableWrapper, damgageable)

private:
    Handle<Damageable> damgageable;
};

}  // namespace game
