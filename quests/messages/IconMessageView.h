#pragma once
// One icon message of the resource-messages area: the item's icon, the added or the removed
// mark and the count. Its animator shows it ("Show"), pulses it on a merge ("Pulse"), and
// its hide animation ends by calling EndHideAnimation, which asks for it to be taken off
// the screen. How long it stays is the animator's data.
#include <string>

#include "core/views/ViewBase.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

class IconMessageView : public ViewBase {
public:
    void SetIcon(const std::string& sprite);
    void SetCountText(const std::string& text);
    void SetIsVisibleCount(bool visible);
    void ShowAddedItemIcon();
    void ShowRemovedItemIcon();
    void PlayShow();
    void PlayPulse();
    // The hide animation's last event.
    void EndHideAnimation() { OnEndHideAnimation.Invoke(*this); }

    Image* IconImage() const { return _icon.Get(); }
    engine::Text* ValueText() const { return _valueText.Get(); }
    GameObject* ValueObject() const { return _valueObject.Get(); }
    GameObject* AddedItemIconObject() const { return addedItemIconObject.Get(); }
    GameObject* RemovedItemIconObject() const { return removedItemIconObject.Get(); }
    Animator* GetAnimator() const { return _animator.Get(); }
    Transform* FloatingTextSpawn() const { return _floatingTextSpawn.Get(); }

    Event<IconMessageView&> OnEndHideAnimation;

    FIELDS(IconMessageView, _icon, _valueText, _valueObject, addedItemIconObject, removedItemIconObject, _animator,
           _floatingTextSpawn)

private:
    Handle<Image> _icon;
    Handle<engine::Text> _valueText;
    Handle<GameObject> _valueObject;
    Handle<GameObject> addedItemIconObject;
    Handle<GameObject> removedItemIconObject;
    Handle<Animator> _animator;
    Handle<Transform> _floatingTextSpawn;
};

}  // namespace game
