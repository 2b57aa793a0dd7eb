/*
 * Defines the text keys as one macro list, from which the enumeration and its name conversions are
 * made. The member names double as the property names in each language file, and the numbers
 * decide where a loaded text is looked up. LocalizationDataProvider checks files against this list
 * in both directions, so a change here has to be matched in every language file.
 */
#pragma once
// The keys of every text the game shows; a language's text list holds key k at k - 1.
// Fish, bait and zone names are the keys named like their identifier members.
#include "core/helpers/EnumJson.h"

namespace game {

// Numbers must rise by one without a gap, because texts are appended in key order and found by
// number. If 60 were dropped, stop (61) would be stored at element 59 but looked up at element 60.
// A new key goes at the end, as 116. Spelling counts too: with tryAgaint in the list, a file that
// writes tryAgain is rejected for an unknown text key.
#define FG_LOCALIZATION_KEY_ID(X) \
    X(None, 0) X(Fish1, 1) X(Fish2, 2) X(Fish3, 3) \
    X(Fish4, 4) X(Fish5, 5) X(Fish6, 6) X(Fish7, 7) \
    X(Fish8, 8) X(Fish9, 9) X(Fish10, 10) X(Fish11, 11) \
    X(Fish12, 12) X(Fish13, 13) X(Fish14, 14) X(Fish15, 15) \
    X(Fish16, 16) X(Fish17, 17) X(Fish18, 18) X(Secret_fish1, 19) \
    X(Secret_fish2, 20) X(Secret_fish3, 21) X(Secret_fish4, 22) X(Rare_fish1, 23) \
    X(Rare_fish2, 24) X(Rare_fish3, 25) X(Rare_fish4, 26) X(worms_1, 27) \
    X(worms_2, 28) X(worms_3, 29) X(worms_4, 30) X(bugs_1, 31) \
    X(bugs_2, 32) X(bugs_3, 33) X(bugs_4, 34) X(product_1, 35) \
    X(product_2, 36) X(product_3, 37) X(product_4, 38) X(delicacy_1, 39) \
    X(delicacy_2, 40) X(delicacy_3, 41) X(delicacy_4, 42) X(PirateCamp, 43) \
    X(SandyBeach, 44) X(Rocks, 45) X(Lake, 46) X(Boat, 47) \
    X(quest_catch, 48) X(quest_openLocation_title, 49) X(quest_receiveRodCards_title, 50) X(quest_collectGold_title, 51) \
    X(quest_receive, 52) X(quest_title, 53) X(quest_catchSecretFish, 54) X(unlockZoneDescription, 55) \
    X(complete, 56) X(tryAgaint, 57) X(holdToTension, 58) X(addCell, 59) \
    X(message_fishInventoryIsFull, 60) X(stop, 61) X(collect, 62) X(take, 63) \
    X(level, 64) X(sellAll, 65) X(catched, 66) X(fishIsGone, 67) \
    X(upgrade, 68) X(task, 69) X(catchImmediately, 70) X(allYourFish, 71) \
    X(message_baitsInventoryIsFull, 72) X(quality, 73) X(language, 74) X(vibration, 75) \
    X(sound, 76) X(sensitivity, 77) X(unlock, 78) X(repair, 79) \
    X(add, 80) X(reroll, 81) X(tutorial_catchFirstFish, 82) X(tutorial_takeReward, 83) \
    X(tutorial_selectBait, 84) X(tutorial_catchFishOnBait, 85) X(tutorial_sellFishesToTrader, 86) X(tutorial_getBait, 87) \
    X(tutorial_useBooster, 88) X(tutorial_tutorialCompletedGreetings, 89) X(tutorial_upgradeFishingRod, 90) X(tutorial_tutorialCompletionReward, 91) \
    X(tutorial_waitForFish, 92) X(tutorial_pullFish, 93) X(tutorial_catchFish, 94) X(newFish, 95) \
    X(recordFish, 96) X(free, 97) X(settings_Title, 98) X(settings_Sensitivity, 99) \
    X(settings_Graphics, 100) X(settings_Language, 101) X(settings_Sound, 102) X(settings_Vibro, 103) \
    X(settings_Graphics_Low, 104) X(settings_Graphics_Mid, 105) X(settings_Graphics_Hight, 106) X(settings_Language_Current, 107) \
    X(settings_Volume, 108) X(settings_SaveBattery, 109) X(message_castBlocked, 110) X(message_castOnGround, 111) \
    X(message_castTooShallow, 112) X(settings_StatisticSteps, 113) X(settings_StatisticBaits, 114) \
    X(settings_StatisticFishes, 115)
// Expands the list into an int enumeration, whose names EnumName and EnumParse use when texts are
// loaded.
GAME_ENUM(LocalizationKeyID, int, FG_LOCALIZATION_KEY_ID)

}  // namespace game

GAME_ENUM_JSON(LocalizationKeyID)
