/*
 * Loads the main scene with deliberately broken data and checks how each fault is reported. One
 * test appends a lone component outside the zones and expects one logged error. The other edits
 * the islands template in memory, puts it in the engine's template cache and expects the load to
 * end in a quit request whose message names the file and the object. In both, the expected log
 * lines are declared before the scene loads, and each case runs in an engine of its own.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "engine/app/Application.h"
#include "engine/app/Assets.h"
#include "engine/scene/SceneManagerState.h"
#include "tests/world/IslandsTestScene.h"

using namespace game;
using namespace islandstest;

namespace {

// The shipped main scene, its islands template changed by the test.
Json SceneWithIslands(const std::function<void(Json& islands)>& change) {
    Json islands = Assets::LoadJson("templates/islands/Islands.json");
    // The change receives the template's root object, so the names passed to Path start one level
    // below it, for example at "Zones".
    change(islands["object"]);
    // The cache belongs to the current engine, so a caller creates its TestEngine before calling
    // this. The key is the template's path without its "templates/" folder and extension.
    Engine::Current().GetScenes().templateCache["islands/Islands"] = islands;
    Json scene = Assets::LoadJson("scenes/GameScene.json");
    for (auto& object : scene["objects"]) playertest::DropUnknownComponents(object);
    return scene;
}

// Returns a reference into the given tree, so edits through it reach the template. The first child
// of that name wins, and a missing one throws, so a renamed object cannot leave a case testing
// unbroken data.
Json& ChildNamed(Json& object, const std::string& name) {
    for (auto& child : object["children"])
        if (child.value("name", "") == name) return child;
    throw std::runtime_error("no child " + name);
}
Json& Path(Json& islands, std::initializer_list<std::string> names) {
    Json* at = &islands;
    for (const auto& name : names) at = &ChildNamed(*at, name);
    return *at;
}

}  // namespace

TEST(IslandsData, AComponentOutsideAnyZoneRootNamesItsMissingZone) {
    struct Case {
        const char* component;
        const char* error;
    };
    for (const Case& c : {Case{R"({"type":"BaitSpawener","data":{"_uuid":"loose-point"}})", "Zone not seted"},
                          Case{R"({"type":"MineableObject","_data":{"_uuid":"loose-mine"},"_avaliableBaits":["worms_1"]})",
                               "Zone is not set"},
                          Case{R"({"type":"ZoneBaitsFacade"})", "Zone not set"},
                          Case{R"({"type":"ZoneController"})", "Zone data not set"}}) {
        TestEngine engine;
        const std::string line = std::string("on /Loose: ") + c.error;
        ExpectErrors expected{line};
        Json scene = Assets::LoadJson("scenes/GameScene.json");
        for (auto& object : scene["objects"]) playertest::DropUnknownComponents(object);
        // Added at the top level of the scene, which makes its path "/Loose" and leaves it without
        // a parent that could supply a zone.
        scene["objects"].push_back(Json{{"name", "Loose"}, {"components", Json::array({Json::parse(c.component)})}});
        SceneManager::RegisterScene("GameScene", scene);
        SceneManager::LoadScene("GameScene");
        engine.Step(2);
        // Two frames have run by now, so an error repeated each frame would be counted more than
        // once.
        EXPECT_EQ(expected.Count(line), 1) << c.component;
    }
}

TEST(IslandsData, BrokenIslandsStopTheGameNamingTheFileAndTheObject) {
    struct Case {
        const char* name;
        std::function<void(Json&)> change;
        const char* line;
        std::vector<std::string> alsoLogged;
    };
    const Case cases[] = {
        {"an empty bait list",
         [](Json& islands) {
             Path(islands, {"Zones", "Rocks", "Mineables", "Bush1"})["components"][0]["_avaliableBaits"] = Json::array();
         },
         "/World/Islands/Zones/Rocks/Mineables/Bush1: the mineable object has no baits", {}},
        {"an empty record UUID",
         [](Json& islands) { Path(islands, {"Zones", "Lake", "BaitPoints", "Point2"})["components"][0]["data"]["_uuid"] = ""; },
         "/World/Islands/Zones/Lake/BaitPoints/Point2: the record has no UUID", {"Can`t track"}},
        {"a repeated record UUID",
         [](Json& islands) {
             const Json first = Path(islands, {"Zones", "Boat", "BaitPoints", "Point1"})["components"][0]["data"];
             // The whole data block of Point1 is copied over, UUID included, and the error is
             // expected to name Point3, the later of the two.
             Path(islands, {"Zones", "Boat", "BaitPoints", "Point3"})["components"][0]["data"] = first;
         },
         "/World/Islands/Zones/Boat/BaitPoints/Point3: the record UUID", {"has the same UUID"}},
        {"a zone without its board",
         [](Json& islands) {
             auto& zone = Path(islands, {"Zones", "Lake"});
             auto& children = zone["children"];
             for (std::size_t i = 0; i < children.size(); ++i)
                 if (children[i].value("name", "") == "Gate") children.erase(i);
         },
         "/World/Islands: no zone controller with a board for Lake", {}},
    };
    for (const Case& c : cases) {
        TestEngine engine;
        // Built in one of two ways but needed until the end of the case, hence the optional. Only
        // the first entry of alsoLogged is used.
        std::optional<ExpectErrors> expected;
        if (c.alsoLogged.empty())
            expected.emplace(std::initializer_list<std::string>{c.line});
        else
            expected.emplace(std::initializer_list<std::string>{c.line, c.alsoLogged[0]});
        SceneManager::RegisterScene("GameScene", SceneWithIslands(c.change));
        SceneManager::LoadScene("GameScene");
        // No frame has been stepped, so the quit must have been requested during the load itself.
        EXPECT_TRUE(Application::QuitRequested()) << c.name;
        EXPECT_EQ(Application::ExitCode(), 1) << c.name;
        EXPECT_NE(Application::Failure().find("data/templates/islands/Islands.json: "), std::string::npos)
            << c.name << ": " << Application::Failure();
        EXPECT_NE(Application::Failure().find(c.line), std::string::npos) << c.name << ": " << Application::Failure();
    }
}
