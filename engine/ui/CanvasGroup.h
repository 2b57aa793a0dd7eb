#pragma once
#include "engine/ui/CanvasChanges.h"
#include "engine/math/Math.h"
#include "engine/scene/Behaviour.h"
#include "engine/serialization/Fields.h"

namespace engine {

class GameObject;

// Alpha, interactability and raycast blocking for an element and everything below
// it. Groups multiply down the hierarchy unless one ignores its parents' groups.
class CanvasGroup : public Behaviour {
public:
    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { CanvasChanges::Set(_alpha, Math::Clamp01(alpha), *this); }
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable) { CanvasChanges::Set(_interactable, interactable, *this); }
    bool BlocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool blocks) { CanvasChanges::Set(_blocksRaycasts, blocks, *this); }
    bool IgnoreParentGroups() const { return _ignoreParentGroups; }
    void SetIgnoreParentGroups(bool ignore) { CanvasChanges::Set(_ignoreParentGroups, ignore, *this); }

    // What the groups above and on an object add up to.
    struct Inherited {
        float alpha = 1;
        bool interactable = true;
        bool blocksRaycasts = true;
    };
    static Inherited Of(const GameObject& object);

    // A group switched on or off changes what is drawn below it, on an element or not.
    void OnEnable() override { CanvasChanges::Mark(*this); }
    void OnDisable() override { CanvasChanges::Mark(*this); }

    FIELDS(CanvasGroup, _alpha, _interactable, _blocksRaycasts, _ignoreParentGroups)

private:
    float _alpha = 1;
    bool _interactable = true;
    bool _blocksRaycasts = true;
    bool _ignoreParentGroups = false;
};

}  // namespace engine
