/*
 * Keeps a requested minute until an awake GameTimeModel turns up, then sets that clock once and
 * drops the request, so later updates return at the first check.
 */
#include "world/time/StartTimeOfDay.h"

#include <algorithm>

#include "engine/scene/SceneManager.h"
#include "world/time/GameTimeModel.h"

namespace game {

std::uint64_t StartTimeOfDay::TicksAt(std::uint64_t ticks, std::uint64_t startTicks, std::uint64_t dayDuration, int minutes) {
    if (dayDuration == 0) return ticks;
    const auto minute = static_cast<std::uint64_t>(std::clamp(minutes, 0, 24 * 60 - 1));
    // The day's share first, so a long day cannot overflow the product.
    const std::uint64_t intoDay = dayDuration / 1440 * minute + dayDuration % 1440 * minute / 1440;
    // With 1000 ticks a day, minute 360 gives intoDay 250; at ticks 2300 the target is 2250, or
    // 3250 if startTicks is 2300.
    std::uint64_t target = ticks / dayDuration * dayDuration + intoDay;
    if (target < startTicks) target += dayDuration;
    return target;
}

void StartTimeOfDay::Update() {
    if (!_minutes) return;
    GameTimeModel* clock = SceneManager::FindObjectOfType<GameTimeModel>();
    if (!clock || !clock->IsAwake()) return;
    clock->SetTicks(TicksAt(clock->Ticks(), clock->StartTicks(), clock->DayDurationTicks(), *_minutes));
    _minutes.reset();
}

}  // namespace game
