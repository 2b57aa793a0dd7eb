/*
 * Builds one table of damaged save records and hands it out by reference. The tests take rows by
 * index: one runs the game twice on each row, and the fuzz tests pick rows with seeded random
 * numbers, so adding or moving rows changes what a given seed runs.
 */
#include "tests/app/DamagedSaves.h"

namespace app_test {

const std::vector<DamagedSave>& DamagedSaves() {
    // Built on the first call and kept until the program ends, so references to rows stay valid.
    // Each row must be damaged enough for the game to report it and set the file aside, or its
    // test fails. Names must still differ once every character but letters and digits becomes an
    // underscore, as they turn into test names. The extremes sit at the edges of their types:
    // 2147483647 is the largest 32-bit integer, so adding 1 overflows, and -9223372036854775808 is
    // the smallest 64-bit one, so subtracting 1 does.
    static const std::vector<DamagedSave> saves = {
        // Saved numbers of the newer records, each checked as it loads.
        {"a movement no enumeration member has", "8f1d2c3a-4b5e-4f60-9a71-b2c3d4e5f604", R"({"PlayerMovementID":7})"},
        {"zones that are none, and repeats", "5c8e1a3f-6b2d-4d97-b0f4-7e9c2a1d3b13", R"({"unlockedZones":[9,9,2,2,-4,77]})"},
        {"a refill deadline at the earliest tick", "c3f1a2b4-0d5e-4a67-9b81-2e3f4a5b6c21",
         R"({"_fishCount":0,"_timeForNextFish":-9223372036854775808})"},
        {"a fish stock far above the data's", "c3f1a2b4-0d5e-4a67-9b81-2e3f4a5b6c21", R"({"_fishCount":1000000000,"_timeForNextFish":0})"},
        {"a pending reward that takes coins", "4f1b7c2e-9a3d-4e68-b5c1-0d2e3f4a5b21",
         R"({"hasReward":true,"rewardTier":1,"savebleRewards":[{"rewardType":2,"count":-1000,"id":0}]})"},
        {"rod cards and experience at the largest number", "7d3e9b1a-2c4f-4a85-9e6d-1b0c2d3e4f22",
         R"({"rodCards":2147483647,"rodLevel":1,"rodExpirience":2147483647})"},
        {"negative coins", "9a4e2c71-6b3d-4f18-a7c5-5b4a3d2c1e08", R"({"Coins":-5,"IsFirstStart":false})"},
        {"negative pearls", "2c7f9e14-4d8a-4b63-9f2e-6c5b4a3d2f09", R"({"Pearls":-5,"IsFirstStart":false})"},
        {"negative health", "8f1d2c3a-4b5e-4f60-9a71-b2c3d4e5f601", R"({"Health":-50,"HealthAddon":0,"AddonLevel":0})"},
        {"a thousand boosters in a cell of 99", "e5d3a6c9-1b7f-4e82-9a4d-3c2b1a0f9e06",
         R"({"ItemsContainer":{"cells":[{"_item":{"id":"booster_pistol","count":1000,"itemDataType":5,"properties":[]}}]}})"},
        {"fish of negative and largest counts", "3b9e7d41-2a6c-4f58-8e13-9d0c7b6a5f02",
         R"({"ItemsContainer":{"cells":[{"_item":{"id":"1","count":-5,"itemDataType":1,"properties":[]}},)"
         R"({"_item":{"id":"2","count":2147483647,"itemDataType":1,"properties":[]}}]}})"},
        {"negative tools", "c81f4b27-5e9a-4a3d-b6c8-2d1e0f9a8b05",
         R"({"ItemsContainer":{"cells":[{"_item":{"id":"tool_shovel","count":-3,"itemDataType":4,"properties":[]}}]}})"},
        {"baits the game does not have", "6d2a9f13-8b4e-4c71-a5d6-1e0f9c8b7a03",
         R"({"ItemsContainer":{"cells":[{"_item":{"id":"9999","count":3,"itemDataType":2,"properties":[]}}]}})"},
    };
    return saves;
}

}  // namespace app_test
