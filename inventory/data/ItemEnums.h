/*
 * Declares the inventory's enums as X-macro lists: an FG_ macro pairs member names with explicit
 * numbers, and GAME_ENUM receives that list with the enum's name and its int base. A member is
 * therefore written once, in its list. GAME_ENUM_JSON is applied to the same enums after the
 * namespace closes, so a new enum handled like these needs a line in both places. The numbers are
 * written out and leave gaps, such as 18 to 200 in FishID, so a group can grow without shifting
 * its neighbours.
 */
#pragma once
// Identifiers of items and their kinds. The item identifiers start at 1 and have no None.
#include "core/helpers/EnumJson.h"
#include "world/ToolID.h"

namespace game {

// None has the number 0, so a zero-initialised ItemDataType is None and not a real kind.
#define FG_ITEM_DATA_TYPE(X) X(None, 0) X(Fish, 1) X(Bait, 2) X(Rod, 3) X(Tool, 4) X(Booster, 5)
// The list macro is passed by name without parentheses, so it is not expanded here; GAME_ENUM can
// apply it to an X of its own.
GAME_ENUM(ItemDataType, int, FG_ITEM_DATA_TYPE)

#define FG_TIER_TYPE(X) X(tier1, 1) X(tier2, 2) X(tier3, 3) X(tier4, 4)
GAME_ENUM(TierType, int, FG_TIER_TYPE)

#define FG_FISH_ID(X)                                                                                    \
    X(Fish1, 1) X(Fish2, 2) X(Fish3, 3) X(Fish4, 4) X(Fish5, 5) X(Fish6, 6) X(Fish7, 7) X(Fish8, 8)    \
    X(Fish9, 9) X(Fish10, 10) X(Fish11, 11) X(Fish12, 12) X(Fish13, 13) X(Fish14, 14) X(Fish15, 15)    \
    X(Fish16, 16) X(Fish17, 17) X(Fish18, 18)                                                          \
    X(Secret_fish1, 200) X(Secret_fish2, 201) X(Secret_fish3, 202) X(Secret_fish4, 203)                \
    X(Rare_fish1, 400) X(Rare_fish2, 401) X(Rare_fish3, 402) X(Rare_fish4, 403)
GAME_ENUM(FishID, int, FG_FISH_ID)

#define FG_FISH_GROUP_ID(X) X(DefaultFish, 1) X(RareFish, 2) X(SecretFish, 3)
GAME_ENUM(FishGroupID, int, FG_FISH_GROUP_ID)

#define FG_BAIT_ID(X)                                                                          \
    X(worms_1, 1) X(worms_2, 2) X(worms_3, 3) X(worms_4, 4) X(bugs_1, 5) X(bugs_2, 6)         \
    X(bugs_3, 7) X(bugs_4, 8) X(product_1, 9) X(product_2, 10) X(product_3, 11)               \
    X(product_4, 12) X(delicacy_1, 13) X(delicacy_2, 14) X(delicacy_3, 15) X(delicacy_4, 16)
GAME_ENUM(BaitID, int, FG_BAIT_ID)

#define FG_BAIT_TYPE(X) X(worms, 1) X(bugs, 2) X(product, 3) X(delicacy, 4) X(raw, 5) X(plants, 6)
GAME_ENUM(BaitType, int, FG_BAIT_TYPE)

#define FG_BOOSTER_ID(X) X(Pistol, 0)
GAME_ENUM(BoosterID, int, FG_BOOSTER_ID)

#define FG_FISHING_ROD_TYPE(X) X(regular, 1)
GAME_ENUM(FishingRodType, int, FG_FISHING_ROD_TYPE)

#define FG_FISHING_ROD_ID(X)                                                                      \
    X(regular_1, 1) X(regular_2, 2) X(regular_3, 3) X(regular_4, 4) X(regular_5, 5)              \
    X(regular_6, 6) X(regular_7, 7) X(regular_8, 8) X(regular_9, 9) X(regular_10, 10)            \
    X(regular_11, 11) X(regular_12, 12) X(regular_13, 13) X(regular_14, 14) X(regular_15, 15)
GAME_ENUM(FishingRodID, int, FG_FISHING_ROD_ID)

#define FG_ICON_ID(X)                                                                              \
    X(rodCard, 1) X(coin, 2) X(fishin_hook, 3) X(open_location, 4) X(pearl, 5) X(locked, 6)       \
    X(lootBox_1, 10) X(lootBox_2, 11) X(lootBox_3, 12) X(lootBox_4, 13)
GAME_ENUM(IconID, int, FG_ICON_ID)

}  // namespace game

// These calls stand at global scope, after the enums are declared; moved inside namespace game
// they would expand in a different scope.
GAME_ENUM_JSON(ItemDataType)
GAME_ENUM_JSON(TierType)
GAME_ENUM_JSON(FishID)
GAME_ENUM_JSON(FishGroupID)
GAME_ENUM_JSON(BaitID)
GAME_ENUM_JSON(BaitType)
GAME_ENUM_JSON(BoosterID)
GAME_ENUM_JSON(FishingRodType)
GAME_ENUM_JSON(FishingRodID)
GAME_ENUM_JSON(IconID)
