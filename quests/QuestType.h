#pragma once
// The kinds of quest (one slot each) and the saved state of a quest entry.
#include <cstdint>

#include "core/helpers/EnumJson.h"

namespace game {

#define FG_QUEST_TYPE(X)                                                                          \
    X(CatchFish, 1) X(ReceiveBait, 2) X(OpenLocation, 3) X(CollectGold, 4) X(ReceiveRodCards, 5) \
    X(CatchSecretFish, 6) X(CompleateTutorial, 7)
GAME_ENUM(QuestType, std::int32_t, FG_QUEST_TYPE)

// Every entry is created Active; the state is saved but nothing reads or changes it later.
#define FG_QUEST_STATE(X) X(NotActive, 0) X(Active, 1) X(Complete, 2)
GAME_ENUM(QuestState, std::int32_t, FG_QUEST_STATE)

}  // namespace game

GAME_ENUM_JSON(QuestType)
GAME_ENUM_JSON(QuestState)
