#pragma once
// Checks at start that every first quest has something to ask for: fish 1 and bait 1 exist
// (the first catch and bait quests name them), at least two default fish of the camp bite on a
// bare hook and at least two baits can be had in the camp (a replacement never repeats the
// quest it replaces, so one would leave the new player's quest without a target). Broken data
// stops the game with a line naming the file.
#include <string>
#include <vector>

#include "core/Game.h"

namespace game {

class QuestsCheck : public Behaviour {
public:
    void Start() override;
    // The problems found, one line each (empty when the data is sound).
    std::vector<std::string> Problems() const;
};

}  // namespace game
