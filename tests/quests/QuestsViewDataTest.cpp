// The quests window's template must hold an entry for every quest slot: one with fewer stops
// the load, naming the file's place, before a player could miss a quest.
#include <gtest/gtest.h>

#include <string>

#include "engine/scene/SceneManager.h"
#include "engine/serialization/Json.h"
#include "quests/window/QuestsView.h"
#include "tests/support/TestEngine.h"

using namespace game;

namespace {

// A window object with `entries` entry objects, its view listing them all.
Json WindowWith(int entries) {
    Json scene = Json::parse(R"({ "objects": [ { "name": "Quests", "components": [ { "type": "QuestsView" } ],
                                                "children": [] } ] })");
    Json& window = scene["objects"][0];
    Json list = Json::array();
    for (int i = 0; i < entries; ++i) {
        const std::string name = "Quest" + std::to_string(i);
        window["children"].push_back(Json{{"name", name}, {"components", Json::array({Json{{"type", "QuestEntryView"}}})}});
        list.push_back(Json{{"ref", "/Quests/" + name}, {"component", "QuestEntryView"}});
    }
    window["components"][0]["questEntryViews"] = list;
    return scene;
}

}  // namespace

TEST(QuestsViewTemplate, AWindowWithAnEntryForEverySlotLoads) {
    TestEngine engine;
    SceneManager::RegisterScene("Six", WindowWith(6));
    SceneManager::LoadScene("Six");
    auto* view = SceneManager::FindObjectOfType<QuestsView>();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->QuestEntryViews().size(), QuestsView::MinQuestEntryViews);
}

TEST(QuestsViewTemplate, AWindowShortOfAnEntryFailsTheLoadAtItsList) {
    TestEngine engine;
    ExpectErrors expected{"/objects/0/components/0/questEntryViews: needs at least 6 entries, one per quest slot, has 5"};
    SceneManager::RegisterScene("Five", WindowWith(5));
    SceneManager::LoadScene("Five");
    EXPECT_EQ(SceneManager::FindObjectOfType<QuestsView>(), nullptr);
}
