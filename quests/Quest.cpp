#include "quests/Quest.h"

#include <algorithm>
#include <limits>

#include "core/injection/ModelsSystem.h"
#include "core/storage/StorageModel.h"
#include "quests/RerollModel.h"

namespace game {

Quest::Quest(QuestProgressDataPtr data, int targetProgress, ItemDbModel* itemDb, LocalizationModel* localization,
             RerollModel* reroll)
    : _data(std::move(data)), _target(targetProgress), _itemDb(itemDb), _localization(localization), _reroll(reroll) {}

bool Quest::canReroll() const { return _reroll && _reroll->CanPurchaseReroll(); }

void Quest::Progress(int n) {
    const long long sum = static_cast<long long>(_data->Progress()) + n;
    const long long kept = std::clamp<long long>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    _data->SetProgress(static_cast<int>(kept));
    if (_data->Progress() >= _target) OnCanTakeReward.Invoke();
}

bool Quest::TryReciveReward() {
    if (_retired || _data->Progress() < _target) return false;
    // The count, the pending lootbox, the quests record (old entry out, replacement in) and the
    // tutorial's reward flag are written as one action: a crash keeps all of them or none.
    StorageModel* storage = nullptr;
    if (ModelsSystem* models = ModelsSystem::Instance()) storage = models->Get<StorageModel>();
    StorageModel::SaveGroup action(storage);
    OnRewardRecived.Invoke();
    return true;
}

bool Quest::TryReroll() {
    // The candidate is looked for before anything is charged: no pearls go for nothing.
    if (_retired || !rerollSupported() || !canReroll() || !HasRerollCandidate()) return false;
    // The pearls and the replaced entry are written together.
    StorageModel* storage = nullptr;
    if (ModelsSystem* models = ModelsSystem::Instance()) storage = models->Get<StorageModel>();
    StorageModel::SaveGroup action(storage);
    OnReroll.Invoke();
    return true;
}

}  // namespace game
