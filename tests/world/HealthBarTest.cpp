// The player's health bar on the HUD: the main fill, the addon segment, the whole number and
// the delta bar that marks a recent change and shrinks toward the current health.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/views/ViewsSystem.h"
#include "engine/serialization/Json.h"
#include "tests/world/PlayerTestScene.h"
#include "world/player/HealthBarView.h"
#include "world/player/HealthBarViewController.h"

using namespace game;
using namespace playertest;

namespace {

struct HealthSetUp {
    float max = 100;
    float bonus = 40;
};

// Sets the player's health model of the main scene as a case wants it, wherever it sits.
void SetUpHealth(Json& object, const HealthSetUp& setUp) {
    if (object.contains("components"))
        for (auto& component : object["components"])
            if (component.value("type", "") == "PlayerHealthModel" && component.contains("_healthMax")) {
                component["_healthMax"] = setUp.max;
                component["_healthBonus"] = setUp.bonus;
                component["_addonLevels"] = Json::array({0, 40});
            }
    if (object.contains("children"))
        for (auto& child : object["children"]) SetUpHealth(child, setUp);
}

struct HealthBarScene {
    TestEngine& engine;
    explicit HealthBarScene(TestEngine& testEngine, HealthSetUp setUp = {}) : engine(testEngine) {
        Json scene = Assets::LoadJson("scenes/GameScene.json");
        for (auto& object : scene["objects"]) {
            DropUnknownComponents(object);
            SetUpHealth(object, setUp);
        }
        SceneManager::RegisterScene("GameScene", scene);
        SceneManager::LoadScene("GameScene");
        engine.Step(3);
        Health().SetAddonLevel(1);
    }
    static PlayerHealthModel& Health() { return Find<PlayerHealthModel>(); }
    static HealthBarView& Bar() {
        const auto& shown = Find<ViewsSystem>().ActiveViews(ViewConfigID::HealthBar);
        if (shown.empty()) throw std::runtime_error("the health bar is not shown");
        return dynamic_cast<HealthBarView&>(*shown.front());
    }
    static std::string Number() { return Bar().ValueFront()->GetText(); }
    // A screen x along the bar as a share of the main bar's width from its left end: 1 is its
    // right end, beyond it the addon segment, at a full main bar's width per bonus.
    static float Share(float x) {
        const Rect main = Bar().HealthRect()->WorldRect();
        return (x - main.XMin()) / main.width;
    }
    // Where a health value should lie on that scale.
    static float ShareOf(float health, float max, float bonus) {
        if (health <= max) return health / max;
        const float addon = Bar().HealthAddonRect()->WorldRect().width / Bar().HealthRect()->WorldRect().width;
        return 1 + (health - max) / bonus * addon;
    }
    static Rect Delta() { return Bar().DeltaHealthRect()->WorldRect(); }
    static bool Tinted(const Color& colour) {
        const Color tint = Bar().DeltaHealthImage()->GetColor();
        return tint.r == colour.r && tint.g == colour.g && tint.b == colour.b && tint.a == colour.a;
    }
    void Settle() { engine.Step(600); }
};

}  // namespace

TEST(HealthBar, TheFillsTheAddonSegmentAndTheNumberFollowHealth) {
    struct Case {
        const char* name;
        HealthSetUp setUp;
        float health;  // handed to the model; above the maximum it goes to the addon
        float mainFill;
        bool addonShown;
        float addonFill;  // when shown
        const char* number;
    };
    const Case cases[] = {
        {"half of the main bar", {100, 40}, 50, 0.5f, false, 0, "50"},
        {"a fraction is dropped", {100, 40}, 99.9f, 0.999f, false, 0, "99"},
        {"the addon beyond a full main bar", {100, 40}, 120, 1, true, 0.5f, "120"},
        {"a full addon", {100, 40}, 140, 1, true, 1, "140"},
        {"empty", {100, 40}, 0, 0, false, 0, "0"},
        {"another maximum", {250, 40}, 50, 0.2f, false, 0, "50"},
    };
    for (const Case& c : cases) {
        TestEngine engine;
        HealthBarScene scene(engine, c.setUp);
        scene.Health().SetHealth(c.health);
        EXPECT_NEAR(scene.Bar().ValueImage()->FillAmount(), c.mainFill, 1e-5f) << c.name;
        EXPECT_EQ(scene.Bar().ValueAddonObject()->ActiveSelf(), c.addonShown) << c.name;
        if (c.addonShown) {
            EXPECT_NEAR(scene.Bar().AddonImage()->FillAmount(), c.addonFill, 1e-5f) << c.name;
        }
        EXPECT_EQ(scene.Number(), c.number) << c.name;
        EXPECT_EQ(scene.Bar().ValueBack()->GetText(), c.number) << c.name << ": the backing text too";
    }
}

// A hit leaves the lost stretch marked in the remove colour, and it shrinks back to the new
// health; a heal marks the gained stretch in the add colour, which catches up from behind.
TEST(HealthBar, TheDeltaBarMarksTheChangeAndShrinksTowardTheCurrentHealth) {
    struct Case {
        const char* name;
        float from, to;
        bool rose;
    };
    const Case cases[] = {
        {"a hit", 80, 60, false},
        {"a heal", 60, 80, true},
        {"a hit through the addon", 120, 90, false},
        {"a heal into the addon", 90, 130, true},
    };
    for (const Case& c : cases) {
        TestEngine engine;
        HealthBarScene scene(engine);
        scene.Health().SetHealth(c.from);
        scene.Settle();
        EXPECT_LT(scene.Delta().width, 1.0f) << c.name << ": nothing to mark once settled";

        scene.Health().SetHealth(c.to);
        engine.Step(1);
        const float low = HealthBarScene::ShareOf(std::min(c.from, c.to), 100, 40);
        const float high = HealthBarScene::ShareOf(std::max(c.from, c.to), 100, 40);
        EXPECT_TRUE(scene.Bar().DeltaHealthObject()->ActiveSelf()) << c.name;
        EXPECT_NEAR(HealthBarScene::Share(scene.Delta().XMin()), low, 0.01f) << c.name;
        EXPECT_NEAR(HealthBarScene::Share(scene.Delta().XMax()), high, 0.01f) << c.name;
        EXPECT_TRUE(HealthBarScene::Tinted(c.rose ? scene.Bar().DeltaHealthAddColor() : scene.Bar().DeltaHealthRemoveColor()))
            << c.name;

        engine.Step(20);
        const float now = HealthBarScene::ShareOf(c.to, 100, 40);
        // The end standing for the old health moves toward the new one; the other stays put.
        if (c.rose) {
            EXPECT_NEAR(HealthBarScene::Share(scene.Delta().XMax()), high, 0.01f) << c.name;
            EXPECT_GT(HealthBarScene::Share(scene.Delta().XMin()), low + 0.01f) << c.name << ": catching up";
        } else {
            EXPECT_NEAR(HealthBarScene::Share(scene.Delta().XMin()), low, 0.01f) << c.name;
            EXPECT_LT(HealthBarScene::Share(scene.Delta().XMax()), high - 0.01f) << c.name << ": falling back";
        }
        scene.Settle();
        EXPECT_NEAR(HealthBarScene::Share(scene.Delta().XMin()), now, 0.01f) << c.name;
        EXPECT_LT(scene.Delta().width, 1.0f) << c.name;
    }
}

// The bar's first frames rise from empty, since a new controller's delta starts at 0; a
// controller taken again from the pool goes on from where its delta stood.
TEST(HealthBar, ANewBarRisesFromEmptyAndAShownAgainBarKeepsItsDelta) {
    TestEngine engine;
    HealthBarScene scene(engine);
    EXPECT_TRUE(HealthBarScene::Tinted(scene.Bar().DeltaHealthAddColor())) << "rising at the start";
    EXPECT_LT(HealthBarScene::Share(scene.Delta().XMin()), 0.3f) << "from near the bar's start";
    EXPECT_NEAR(HealthBarScene::Share(scene.Delta().XMax()), 1, 0.01f) << "to the full health";
    scene.Settle();

    auto& views = Find<ViewsSystem>();
    views.Hide(&scene.Bar());
    scene.Health().SetHealth(40);
    ASSERT_NE(views.Show(ViewConfigID::HealthBar), nullptr);
    engine.Step(1);
    EXPECT_EQ(scene.Number(), "40");
    EXPECT_TRUE(HealthBarScene::Tinted(scene.Bar().DeltaHealthRemoveColor())) << "the drop while hidden";
    EXPECT_NEAR(HealthBarScene::Share(scene.Delta().XMin()), 0.4f, 0.01f);
    EXPECT_NEAR(HealthBarScene::Share(scene.Delta().XMax()), 1, 0.01f) << "from the health it stood for";
}

// Between health events only the delta bar moves: a hidden bar no longer listens.
TEST(HealthBar, AHiddenBarNoLongerFollowsHealth) {
    TestEngine engine;
    HealthBarScene scene(engine);
    HealthBarView& bar = scene.Bar();
    Find<ViewsSystem>().Hide(&bar);
    scene.Health().SetHealth(30);
    engine.Step(1);
    EXPECT_EQ(bar.ValueFront()->GetText(), "100");
    EXPECT_FLOAT_EQ(bar.ValueImage()->FillAmount(), 1);
}

// Mended: the addon may hold more than the bonus that fills its segment (the shipped levels
// go to twice it); the delta bar stops at the segment's end rather than running past the bar.
TEST(HealthBar, ADeltaBarBeyondAFullAddonStopsAtTheSegmentsEnd) {
    TestEngine engine;
    HealthBarScene scene(engine, {100, 20});
    scene.Health().SetHealth(140);
    ASSERT_EQ(scene.Health().HealthAddon(), 40);
    engine.Step(1);
    EXPECT_FLOAT_EQ(scene.Bar().AddonImage()->FillAmount(), 1);
    EXPECT_NEAR(scene.Delta().XMax(), scene.Bar().HealthAddonRect()->WorldRect().XMax(), 0.5f);
    scene.Settle();
    scene.Health().SetHealth(100);
    engine.Step(1);
    EXPECT_NEAR(scene.Delta().XMax(), scene.Bar().HealthAddonRect()->WorldRect().XMax(), 0.5f) << "a hit from there";
    EXPECT_NEAR(scene.Delta().XMin(), scene.Bar().HealthRect()->WorldRect().XMax(), 0.5f);
}

// Mended: an addon segment set up with no size (a zero bonus) left the delta bar's far end at
// infinity; it now stays at the main bar's end.
TEST(HealthBar, AZeroBonusKeepsTheDeltaBarOnTheScreen) {
    TestEngine engine;
    HealthBarScene scene(engine, {100, 0});
    scene.Health().SetHealth(130);
    engine.Step(1);
    ASSERT_GT(scene.Health().HealthAddon(), 0);
    EXPECT_TRUE(std::isfinite(scene.Delta().width));
    EXPECT_LE(HealthBarScene::Share(scene.Delta().XMax()), 1.01f);
    EXPECT_EQ(scene.Number(), "130");
}
