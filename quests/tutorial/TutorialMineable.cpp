/*
 * Ties the creature's objects to the tutorial model: enabling subscribes to the model's change
 * event and to the start and end of the flight, then UpdateElement applies the present state. The
 * flight handlers only switch parts off; the next UpdateElement that finds the creature wanted
 * brings them back.
 */
#include "quests/tutorial/TutorialMineable.h"

#include "core/injection/FindModel.h"
#include "engine/scene/ComponentRegistry.h"

namespace game {

TutorialModel* TutorialMineable::Tutorial() { return FindModel(_tutorial); }

bool TutorialMineable::TargetTutorialStep() {
    const TutorialModel* tutorial = Tutorial();
    // Without a model the answer is false, so the creature stays away.
    return tutorial && tutorial->ShowTutorialSeagul() && !tutorial->IsComplete();
}

void TutorialMineable::OnEnable() {
    // Enabling twice must not leave each handler subscribed twice.
    _subscriptions.Clear();
    if (TutorialModel* tutorial = Tutorial())
        _subscriptions.Add(tutorial->OnShowTutorailSeagullChanged, [this] { UpdateElement(); });
    if (FlyAwayBehaviour* flight = flyAwayBehaviour.Get()) {
        _subscriptions.Add(flight->onFlyBehaviourStarted, [this] {
            if (TokenTarget* marker = token.Get()) marker->SetEnabled(false);
        });
        _subscriptions.Add(flight->onFlyBehaviourEnded, [this] {
            if (GameObject* view = viewRoot.Get()) view->SetActive(false);
            if (MineableObject* mineable = mineableObject.Get()) mineable->GetGameObject().SetActive(false);
        });
    }
    // A change made before the subscription was not heard, so the present state is applied here.
    UpdateElement();
}

void TutorialMineable::UpdateElement() {
    const bool shown = TargetTutorialStep();
    MineableObject* mineable = mineableObject.Get();
    if (shown) {
        // Active first: a mineable part that has not woken yet takes its full health on waking.
        if (mineable) mineable->GetGameObject().SetActive(true);
        if (mineable) mineable->Reset();
        if (GameObject* view = viewRoot.Get()) view->SetActive(true);
        if (TokenTarget* marker = token.Get()) marker->SetEnabled(true);
    }
    if (mineable) mineable->GetGameObject().SetActive(shown);
}

}  // namespace game

REGISTER_COMPONENT(game::TutorialMineable)
