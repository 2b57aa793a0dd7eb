#pragma once
// Puts the game clock at a chosen time of day once the main scene's clock has woken (its
// record loaded): the same day when that time is still ahead of the clock's start offset,
// else the next one, so the clock never goes below where a new game starts. For pictures
// and checks at a given hour (the executable's --time).
#include <cstdint>
#include <optional>

#include "engine/EngineSystem.h"

namespace game {

class StartTimeOfDay : public engine::EngineSystem {
public:
    // Minutes after midnight, 0..1439.
    void Request(int minutes) { _minutes = minutes; }
    bool Pending() const { return _minutes.has_value(); }
    void Update() override;

    // The clock value (saved ticks plus start offset) at that time of day on the clock's
    // current day, or the next day when that lies before the start offset.
    static std::uint64_t TicksAt(std::uint64_t ticks, std::uint64_t startTicks, std::uint64_t dayDuration, int minutes);

private:
    std::optional<int> _minutes;
};

}  // namespace game
