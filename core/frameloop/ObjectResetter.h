#pragma once
// Resets the parts of a scene object: when it wakes it collects every IResettable component
// on its object and below (inactive ones included), and calls ResetObject on each, in that
// order, every time it is enabled.
#include <vector>

#include "core/Game.h"

namespace game {

class IResettable {
public:
    virtual ~IResettable() = default;
    virtual void ResetObject() = 0;
};

class ObjectResetter : public Behaviour {
public:
    void Awake() override;
    void OnEnable() override;

private:
    std::vector<Handle<Component>> resettables;
};

}  // namespace game
