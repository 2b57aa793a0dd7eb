#pragma once
// The base of every quest type: it counts into its saved entry toward a target fixed for the
// life of the object (not saved: computed again when a saved quest is rebuilt). Counting goes
// on past the target, and every count at or past it raises OnCanTakeReward again.
#include <functional>

#include "quests/IQuest.h"

namespace game {

class ItemDbModel;
class LocalizationModel;
class RerollModel;

class Quest : public IQuest {
public:
    Quest(QuestProgressDataPtr data, int targetProgress, ItemDbModel* itemDb, LocalizationModel* localization,
          RerollModel* reroll);

    TierType tier() const override { return _data->Tier(); }
    bool canTakeReward() const override { return !_retired && _data->Progress() >= _target; }
    bool canReroll() const override;
    int requiaredProgress() const override { return _target; }
    int progress() const override { return _data->Progress(); }
    bool TryReciveReward() override;
    bool TryReroll() override;
    bool HasRerollCandidate() const override { return !_hasReplacement || _hasReplacement(); }
    // Ended (its reward taken or rerolled): it refuses both from then on, so a window still
    // holding it can never pay or charge twice.
    void Retire() { _retired = true; }
    bool Retired() const { return _retired; }
    // Set by the quests controller: whether a replacement could be generated now.
    void SetReplacementCheck(std::function<bool()> check) { _hasReplacement = std::move(check); }
    const QuestProgressDataPtr& Data() const override { return _data; }

    // Adds n to the entry's progress (stopping at the int's largest value rather than wrapping).
    void Progress(int n);

protected:
    ItemDbModel* itemDb() const { return _itemDb; }
    LocalizationModel* localization() const { return _localization; }

private:
    QuestProgressDataPtr _data;
    int _target;
    ItemDbModel* _itemDb;
    LocalizationModel* _localization;
    RerollModel* _reroll;
    std::function<bool()> _hasReplacement;
    bool _retired = false;
};

}  // namespace game
