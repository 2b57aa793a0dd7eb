#pragma once
// Checks the islands' shipped data when they wake, before any of their objects loads its
// record: every bait point and mineable object lies under a zone root and keeps a record
// with its own non-empty UUID, every mineable object has baits to drop, and each of the four
// zones that are bought has its board and a price. Broken data stops the game with a line
// naming the file and the object.
#include <string>

#include "core/Game.h"

namespace game {

class IslandsCheck : public Behaviour {
public:
    void Awake() override;
    // The problems found, one line each (empty when the islands are sound).
    std::vector<std::string> Problems() const;

    FIELDS(IslandsCheck, _file)

private:
    std::string _file;  // the data file the islands come from, for the lines
};

}  // namespace game
