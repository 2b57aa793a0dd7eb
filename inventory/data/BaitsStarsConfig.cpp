/*
 * Finds the star table of a bait tier and checks the whole configuration. Validation requires one
 * table for every tier and applies the same table rules to the default one.
 */
#include "inventory/data/BaitsStarsConfig.h"

#include <cmath>
#include <string>

namespace game {
namespace {
void CheckTable(const StarsChanceConfig& table, ReadContext& context) {
    float total = 0;
    for (const StarChance& entry : table.starsConfig) {
        if (entry.stars < 1 || entry.stars > 10) context.Fail("stars lie in 1..10");
        // Infinity would pass the sign test and NaN compares false with everything, hence the
        // separate finite test.
        if (!std::isfinite(entry.chance) || entry.chance < 0) context.Fail("a chance is never negative");
        total += entry.chance;
    }
    // Chances need not add up to 1: entries of 3 and 1 pass. An empty table totals 0 and is
    // refused.
    if (!(total > 0)) context.Fail("a star table needs a chance above 0");
}
}  // namespace

const StarsChanceConfig* BaitsStarsConfig::GetStarsChanceConfig(TierType tier) const {
    for (const auto& entry : Data)
        if (entry.key == tier) return &entry.value;
    return nullptr;
}

void BaitsStarsConfig::Validate(ReadContext& context) const {
    context.At("DefaultFishData", [&] { CheckTable(DefaultFishData, context); });
    for (std::size_t i = 0; i < Data.size(); ++i) {
        context.At("Data", [&] {
            context.At(i, [&] {
                // Compares with earlier entries only, so a repeat is reported at its second place.
                for (std::size_t j = 0; j < i; ++j)
                    if (Data[j].key == Data[i].key) context.Fail("tier " + EnumToString(Data[i].key) + " twice");
                CheckTable(Data[i].value, context);
            });
        });
    }
    for (const TierType tier : EnumsHelper::GetValues<TierType>())
        if (!GetStarsChanceConfig(tier)) context.Fail("no star table for " + EnumToString(tier));
}

}  // namespace game
