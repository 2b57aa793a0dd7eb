#pragma once
// The star-chance tables of a catch: one per bait tier and one for a fish caught without a
// bait (data/items/BaitsStarsConfig.json), and the icon the journal shows for a bait not
// yet unlocked.
#include <string>

#include "inventory/data/BaitsStarsConfig.h"
#include "inventory/data/FishItemData.h"

namespace game {

class BaitsModel : public Behaviour {
public:
    const BaitsStarsConfig& GetBaitsStarsConfig() const { return baitsStarsConfig; }
    const std::string& UnknownBiteIcon() const { return unknownBiteIcon; }

    const StarsChanceConfig& GetDefaultChanceConfig() const { return baitsStarsConfig.GetDefaultChanceConfig(); }
    // Null when the map has no table for the tier.
    const StarsChanceConfig* GetStarsChanceConfig(TierType baitTier) const {
        return baitsStarsConfig.GetStarsChanceConfig(baitTier);
    }
    static bool FishNeedNoBait(const FishItemData& fish) {
        return fish.fishID() == FishID::Fish1 || fish.fishID() == FishID::Fish2;
    }

    FIELDS(BaitsModel, baitsStarsConfig, unknownBiteIcon)

private:
    BaitsStarsConfig baitsStarsConfig;
    std::string unknownBiteIcon;
};

}  // namespace game
