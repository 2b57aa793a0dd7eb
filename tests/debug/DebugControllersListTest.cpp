// The development build's controller list: the developer's controllers, each once, and none
// that the regular lists already run.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/app/Assets.h"
#include "engine/serialization/Json.h"
#include "tests/support/TestEngine.h"

using engine::Json;

// Reads the ControllerIDCollections asset through a test engine and holds its debug entry against
// the other collections. The debug IDs go into a set, which exposes duplicates as they are
// inserted and is then searched for the expected IDs and for those of the regular lists.
TEST(DebugControllersList, HoldsTheDeveloperControllersOnceAndNoRegularOne) {
    TestEngine engine;
    const Json collections = engine::Assets::LoadAsset("ControllerIDCollections");
    const Json& debug = collections.at("DebugControllers");
    EXPECT_TRUE(debug.at("regularControllerIDs").empty());
    std::set<std::string> listed;
    for (const Json& id : debug.at("debugModeControllerIDs"))
        EXPECT_TRUE(listed.insert(id.get<std::string>()).second) << id << " is listed twice";
    // Tests for presence only, so further debug IDs may be listed.
    for (const char* id : {"ActivateDebugSwitchButtonView", "ActivateDebugMiniButtonController", "ActivateDebugController",
                           "ActivateDebugOptionsViewController", "ActivateDebugInfoViewController", "ActivateStatsInfoController"})
        EXPECT_EQ(listed.count(id), 1u) << id;
    // Collections without a controllerIDs key are passed over, since at() would throw on them.
    for (auto it = collections.begin(); it != collections.end(); ++it) {
        if (it.key() == "DebugControllers" || !it.value().contains("controllerIDs")) continue;
        for (const Json& id : it.value().at("controllerIDs"))
            EXPECT_EQ(listed.count(id.get<std::string>()), 0u) << id << " runs in " << it.key() << " already";
    }
}
