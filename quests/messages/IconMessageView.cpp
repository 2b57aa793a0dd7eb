/*
 * Pushes the icon, the count text and the added or removed mark into the scene objects behind the
 * view's handles, and fires the animator's triggers. Each method resolves its handle first and
 * does nothing when that is empty.
 */
#include "quests/messages/IconMessageView.h"

#include "engine/scene/ComponentRegistry.h"

namespace game {

void IconMessageView::SetIcon(const std::string& sprite) {
    if (Image* image = _icon.Get()) image->SetSpriteName(sprite);
}

void IconMessageView::SetCountText(const std::string& text) {
    if (engine::Text* label = _valueText.Get()) label->SetText(text);
}

void IconMessageView::SetIsVisibleCount(bool visible) {
    if (GameObject* value = _valueObject.Get()) value->SetActive(visible);
}

// Both marks are set on each call, so the result does not depend on which one was active before.
void IconMessageView::ShowAddedItemIcon() {
    if (GameObject* added = addedItemIconObject.Get()) added->SetActive(true);
    if (GameObject* removed = removedItemIconObject.Get()) removed->SetActive(false);
}

void IconMessageView::ShowRemovedItemIcon() {
    if (GameObject* added = addedItemIconObject.Get()) added->SetActive(false);
    if (GameObject* removed = removedItemIconObject.Get()) removed->SetActive(true);
}

void IconMessageView::PlayShow() {
    if (Animator* animator = _animator.Get()) animator->SetTrigger("Show");
}

void IconMessageView::PlayPulse() {
    if (Animator* animator = _animator.Get()) animator->SetTrigger("Pulse");
}

}  // namespace game

// Listed as an operation so that the hide animation's event can call it.
REGISTER_COMPONENT(game::IconMessageView, OPERATION(game::IconMessageView, EndHideAnimation))
