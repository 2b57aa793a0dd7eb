#pragma once
// What the quests window, the HUD button and the tutorial see of a quest.
#include <string>

#include "quests/QuestProgressData.h"

namespace game {

class IQuest {
public:
    virtual ~IQuest() = default;

    virtual TierType tier() const = 0;
    // Built at every read, so a language change shows at the next read.
    virtual std::string Description() const = 0;
    // A sprite name.
    virtual std::string Icon() const = 0;
    virtual bool canTakeReward() const = 0;
    virtual bool rerollSupported() const = 0;
    virtual bool canReroll() const = 0;
    virtual int requiaredProgress() const = 0;
    virtual int progress() const = 0;
    // False before the target is reached; else raises OnRewardRecived.
    virtual bool TryReciveReward() = 0;
    // False unless the type is rerollable, the reroll can be bought and another quest of the
    // type can be made (HasRerollCandidate); else raises OnReroll.
    virtual bool TryReroll() = 0;
    // Whether a reroll would find another quest of the type (another fish or bait to target).
    // A window asks it to tell "nothing to exchange for" from "too few pearls".
    virtual bool HasRerollCandidate() const = 0;

    // The saved entry the quest counts into (the one in the quests record).
    virtual const QuestProgressDataPtr& Data() const = 0;
    QuestType Type() const { return Data()->GetQuestType(); }

    Event<> OnRewardRecived;
    Event<> OnCanTakeReward;
    Event<> OnReroll;
};

}  // namespace game
