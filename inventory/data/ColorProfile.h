#pragma once
// The cell background colour of each tier.
#include <utility>

#include "inventory/data/AssetOrInline.h"
#include "inventory/data/ItemEnums.h"

namespace game {

struct ColorProfile {
    Color tier1{1, 1, 1, 1};
    Color tier2{1, 1, 1, 1};
    Color tier3{1, 1, 1, 1};
    Color tier4{1, 1, 1, 1};

    // The tier's colour; black for any other value.
    Color GetColor(TierType tier) const {
        switch (tier) {
            case TierType::tier1: return tier1;
            case TierType::tier2: return tier2;
            case TierType::tier3: return tier3;
            case TierType::tier4: return tier4;
        }
        return Color{0, 0, 0, 1};
    }
    // Every channel of every tier lies in 0..1.
    void Validate(ReadContext& context) const {
        const std::pair<const char*, const Color*> tiers[] = {{"tier1", &tier1}, {"tier2", &tier2}, {"tier3", &tier3}, {"tier4", &tier4}};
        for (const auto& [name, color] : tiers) {
            for (const float channel : {color->r, color->g, color->b, color->a})
                if (!(channel >= 0 && channel <= 1)) context.At(name, [&] { context.Fail("a colour channel lies outside 0..1"); });
        }
    }
    FIELDS(ColorProfile, tier1, tier2, tier3, tier4)
};

}  // namespace game

GAME_ASSET_OR_INLINE_JSON(ColorProfile)
