/*
 * Links the five completion storages and loads their records. Awake fills the empty links from the
 * owner's components, and OnEnable then initialises those that are set, so it relies on Awake
 * having run.
 */
#include "quests/QuestsCompletionModel.h"

#include "engine/scene/ComponentRegistry.h"

namespace game {

namespace {
template <class T>
void Beside(Handle<T>& link, GameObject& owner) {
    // A link already set in the scene wins over a component on the owner.
    if (!link) link.Reset(owner.GetComponent<T>());
}
}  // namespace

void QuestsCompletionModel::Awake() {
    Beside(_fishQuestsCompletion, GetGameObject());
    Beside(_collectGoldCompletion, GetGameObject());
    Beside(_receiveRodCardsCompletion, GetGameObject());
    Beside(_receiveBaitCompletion, GetGameObject());
    Beside(_openLocationCompletionStorage, GetGameObject());
    if (!_fishQuestsCompletion || !_collectGoldCompletion || !_receiveRodCardsCompletion || !_receiveBaitCompletion ||
        !_openLocationCompletionStorage)
        Log::Error("QuestsCompletionModel: a completion storage is missing; its quests would restart at their first target");
}

void QuestsCompletionModel::OnEnable() {
    // A storage that was not found is skipped; its count then reads 0 and increments do nothing.
    if (auto* storage = _fishQuestsCompletion.Get()) storage->Init();
    if (auto* storage = _collectGoldCompletion.Get()) storage->Init();
    if (auto* storage = _receiveRodCardsCompletion.Get()) storage->Init();
    if (auto* storage = _receiveBaitCompletion.Get()) storage->Init();
    if (auto* storage = _openLocationCompletionStorage.Get()) storage->Init();
}

}  // namespace game

REGISTER_COMPONENT(game::QuestsCompletionModel)
