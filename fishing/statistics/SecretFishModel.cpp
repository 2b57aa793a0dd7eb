/*
 * Changes the points balance; adding and spending both call Init first, so they work from the
 * loaded points, and both store the result through SetPoints.
 */
#include "fishing/statistics/SecretFishModel.h"

#include <algorithm>
#include <limits>

#include "engine/scene/ComponentRegistry.h"

namespace game {

void SecretFishModel::SetPoints(int points) {
    _data.points = points;
    _data.ChangeData();
}

void SecretFishModel::AddPoints(int points) {
    Init();
    // Points never wrap around.
    const long long sum = static_cast<long long>(_data.points) + points;
    SetPoints(static_cast<int>(std::clamp<long long>(sum, std::numeric_limits<std::int32_t>::min(),
                                                     std::numeric_limits<std::int32_t>::max())));
}

bool SecretFishModel::TrySpendPointsOnFish(const FishItemData& fish) {
    Init();
    if (!CanCatch(fish)) return false;
    // CanCatch is strict, so at least 1 point remains: with 10 points a price of 10 is refused and
    // a price of 9 leaves 1.
    SetPoints(static_cast<int>(static_cast<long long>(_data.points) - fish.SecretPointsPrice()));
    return true;
}

}  // namespace game

REGISTER_COMPONENT(game::SecretFishModel)
