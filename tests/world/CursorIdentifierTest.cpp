// A world object names its cursor in the scene file, by member name or number; a number
// outside the cursor table fails the load with the place in the file.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/scene/SceneManager.h"
#include "engine/serialization/Json.h"
#include "tests/support/TestEngine.h"
#include "world/interaction/CursorIdentifier.h"

using namespace game;

namespace {

// Each identifier's cursor by its object's name.
std::map<std::string, CursorID> CursorsOf(const char* sceneText) {
    Json scene = Json::parse(sceneText);
    SceneManager::RegisterScene("Cursors", scene);
    SceneManager::LoadScene("Cursors");
    std::map<std::string, CursorID> cursors;
    for (CursorIdentifier* identifier : SceneManager::FindObjectsOfType<CursorIdentifier>())
        cursors[identifier->GetGameObject().Name()] = identifier->CursorID();
    return cursors;
}

}  // namespace

TEST(CursorIdentifier, CarriesTheCursorItsSceneNamesByNumberOrName) {
    TestEngine engine;
    const auto cursors = CursorsOf(R"({ "objects": [
        { "name": "Quester", "components": [ { "type": "CursorIdentifier", "_cursorID": 4 } ] },
        { "name": "Digging", "components": [ { "type": "CursorIdentifier", "_cursorID": "ShovelCursor" } ] },
        { "name": "Plain", "components": [ { "type": "CursorIdentifier" } ] } ] })");
    EXPECT_EQ(cursors, (std::map<std::string, CursorID>{
                           {"Quester", CursorID::QuestNPCCursor}, {"Digging", CursorID::ShovelCursor}, {"Plain", CursorID::None}}));
}

TEST(CursorIdentifier, ACursorOutsideTheTableFailsTheLoad) {
    TestEngine engine;
    ExpectErrors expected{"/objects/0/components/0/_cursorID: 7 is no CursorID member"};
    CursorsOf(R"({ "objects": [ { "name": "Quester", "components": [ { "type": "CursorIdentifier", "_cursorID": 7 } ] } ] })");
}
