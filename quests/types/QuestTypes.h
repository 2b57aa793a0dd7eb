#pragma once
// The quest of each type: what it counts toward, how it reads in the quests window and whether
// it can be exchanged for pearls. Texts are built at every read.
#include "quests/Quest.h"

namespace game {

class CatchFishQuest : public Quest {
public:
    using Quest::Quest;
    FishID fishID() const { return static_cast<FishID>(Data()->ID()); }
    std::string Description() const override;
    std::string Icon() const override;
    bool rerollSupported() const override { return true; }
};

class ReceiveBaitQuest : public Quest {
public:
    using Quest::Quest;
    BaitID baitID() const { return static_cast<BaitID>(Data()->ID()); }
    std::string Description() const override;
    std::string Icon() const override;
    bool rerollSupported() const override { return true; }
};

class ReceiveRodCardsQuest : public Quest {
public:
    using Quest::Quest;
    std::string Description() const override;
    std::string Icon() const override;
    bool rerollSupported() const override { return false; }
};

class CollectGoldQuest : public Quest {
public:
    using Quest::Quest;
    std::string Description() const override;
    std::string Icon() const override;
    bool rerollSupported() const override { return false; }
};

class OpenLocationQuest : public Quest {
public:
    using Quest::Quest;
    std::string Description() const override;
    std::string Icon() const override;
    bool rerollSupported() const override { return false; }
};

class CompleateTutorialQuest : public Quest {
public:
    using Quest::Quest;
    // The task panel's current message when it has one, else the tutorial's reward text.
    std::string Description() const override;
    std::string Icon() const override;
    bool rerollSupported() const override { return false; }
};

// Never created: no generation rule builds one.
class CatchSecretFishQuest : public Quest {
public:
    using Quest::Quest;
    FishID fishID() const { return static_cast<FishID>(Data()->ID()); }
    std::string Description() const override;
    std::string Icon() const override;
    bool rerollSupported() const override { return false; }
};

}  // namespace game
