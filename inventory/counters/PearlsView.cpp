/*
 * Forwards the add button's clicks to OnAddClick while enabled, and plays the bounce as one tween
 * sequence. The sequence is kept in addSequenceAnimation so that a new bounce or OnDisable can
 * stop it. An unassigned text, button or holder is skipped.
 */
#include "inventory/counters/PearlsView.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/tween/Tweens.h"

namespace game {

void PearlsView::OnEnable() {
    _buttons.Clear();
    if (Button* button = addButton.Get()) _buttons.Add(button->OnClick(), [this] { OnAddClick.Invoke(); });
}

void PearlsView::OnDisable() {
    _buttons.Clear();
    if (addSequenceAnimation) addSequenceAnimation->Kill();
    addSequenceAnimation.reset();
    // A bounce cut off midway would leave the holder enlarged, say at 1.1, until the next bounce.
    if (Transform* holder = pearlsHolder.Get()) holder->SetLocalScale(Vector3{1, 1, 1});
}

void PearlsView::SetPearlsText(const std::string& text) {
    if (Text* label = pearlsValue.Get()) label->SetText(text);
}

void PearlsView::SetAddButtonActive(bool value) {
    if (Button* button = addButton.Get()) button->GetGameObject().SetActive(value);
}

bool PearlsView::IsAddButtonActive() const {
    const Button* button = addButton.Get();
    // Also false when no button is assigned.
    return button && button->GetGameObject().ActiveSelf();
}

void PearlsView::PlayAddAnimation() {
    Transform* holder = pearlsHolder.Get();
    if (!holder) return;
    if (addSequenceAnimation) addSequenceAnimation->Kill();
    // The killed sequence may have stopped between 1 and 1.2, so each bounce starts from the
    // resting scale.
    holder->SetLocalScale(Vector3{1, 1, 1});
    addSequenceAnimation = Tweens::Sequence();
    addSequenceAnimation->SetTarget(holder);
    addSequenceAnimation->Append(Tweens::Scale(*holder, BounceScale, BounceStepDuration));
    addSequenceAnimation->Append(Tweens::Scale(*holder, 1.0f, BounceStepDuration));
}

}  // namespace game

REGISTER_COMPONENT(game::PearlsView)
