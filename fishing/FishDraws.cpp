/*
 * Draws a catch's stars by walking cumulative chances, and its weight from the band that those
 * stars select.
 */
#include "fishing/FishDraws.h"

#include "engine/time/Random.h"

namespace game::FishDraws {

int Stars(const StarsChanceConfig& table) {
    float total = 0;
    for (const StarChance& entry : table.starsConfig) total += entry.chance;
    const float r = Random::Range(0.0f, total);
    float a = 0;
    for (const StarChance& entry : table.starsConfig) {
        if (a <= r && r <= a + entry.chance) return entry.stars;
        a += entry.chance;
    }
    return 1;
}

float Weight(const FishItemData& fish, int stars) {
    // A fish of 2 to 12 has a step of 1, so 3 stars draw from 4 to 5.
    const float step = (fish.MaxWeight() - fish.MinWeight()) / 10;
    return Random::Range(fish.MinWeight() + step * static_cast<float>(stars - 1),
                         fish.MinWeight() + step * static_cast<float>(stars));
}

}  // namespace game::FishDraws
