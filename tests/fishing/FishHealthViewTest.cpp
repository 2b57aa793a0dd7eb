// The fish health view over a pull in the health mode: shown and hidden by the pulls, fed
// by the hits, its "-N" labels timed in game time, and kept over the spot the fish drags.
#include <gtest/gtest.h>

#include "core/views/ViewsSystem.h"
#include "engine/render/Camera.h"
#include "fishing/health/FishHealthView.h"
#include "fishing/health/FishHealthViewController.h"
#include "tests/fishing/MinigameScene.h"

using namespace fishing_test;

namespace {

FishHealthView* HealthView() { return SceneManager::FindObjectOfType<FishHealthView>(); }

FishHealthViewController* HealthController() {
    FishHealthView* view = HealthView();
    return view ? dynamic_cast<FishHealthViewController*>(Model<ViewsSystem>().GetController(view)) : nullptr;
}

bool LabelShown(DamageType type) {
    const Text* label = HealthView() ? HealthView()->GetDamageText(type) : nullptr;
    return label && label->GetGameObject().ActiveInHierarchy();
}

std::string LabelText(DamageType type) {
    const Text* label = HealthView() ? HealthView()->GetDamageText(type) : nullptr;
    return label ? label->GetText() : "";
}

// A hit as the pulls and the booster deal it: the health lowered first, then announced.
void Hit(int damage, DamageType type) {
    auto& health = Model<FishHealthModeModel>();
    health.SetFishHealth(health.FishHealth() - damage);
    health.DoDamage(damage, type);
}

// A tension pull in the health mode that neither ends nor hits by itself.
void HookInHealthMode(MinigameScene& scene, int fullHealth) {
    Model<FishingModeModel>().SetHealthModeEnabled(true);
    Model<FishingDifficultyModel>().SetImpossibleToLose(true);
    Model<FishingDifficultyModel>().SetBlockFishingRodDamage(true);
    scene.Hook();
    auto& health = Model<FishHealthModeModel>();
    health.SetFishFullHealth(fullHealth);
    health.SetFishHealth(fullHealth);
}

}  // namespace

TEST(FishHealthView, ThePullsShowItOnlyInTheHealthModeAndHideItAtTheEnd) {
    struct Case {
        FishingMode mode;
        bool healthMode;
    };
    for (const Case c : {Case{FishingMode::Tessmoor, true}, Case{FishingMode::New, true}, Case{FishingMode::Tessmoor, false}}) {
        const std::string name = EnumToString(c.mode) + (c.healthMode ? " health" : " time");
        TestEngine engine;
        MinigameScene scene(engine);
        Model<FishingModeModel>().SetFishingMode(c.mode);
        Model<FishingModeModel>().SetHealthModeEnabled(c.healthMode);
        scene.Hook();
        ASSERT_EQ(scene.State(), FishingState::pulling) << name;
        EXPECT_EQ(scene.Shown(ViewConfigID::FishHealth), c.healthMode) << name;
        if (c.healthMode) {
            // Shown with a full bar and the fish's starting health.
            ASSERT_NE(HealthView(), nullptr) << name;
            EXPECT_FLOAT_EQ(HealthView()->HealthSlider()->Value(), 1) << name;
            EXPECT_EQ(HealthView()->HeathText()->GetText(), std::to_string(Model<FishHealthModeModel>().FishHealth())) << name;
            EXPECT_FALSE(LabelShown(DamageType::Rod)) << name;
            EXPECT_FALSE(LabelShown(DamageType::Booster)) << name;
        }
        scene.Minigame().SetIsMinigame(false);  // leaving tears the line
        EXPECT_EQ(scene.State(), FishingState::none) << name;
        EXPECT_FALSE(scene.Shown(ViewConfigID::FishHealth)) << name;
    }
}

TEST(FishHealthView, AHitSetsTheBarTheNumberAndItsOwnLabel) {
    struct Case {
        int fullHealth, health, damage;
        DamageType type;
        float bar;
        const char* number;
        const char* label;
    };
    // A hit beyond the remaining health shows the negative remainder and an empty bar.
    for (const Case c : {Case{30, 30, 10, DamageType::Rod, 2.0f / 3.0f, "20", "-10"},
                         Case{30, 30, 10, DamageType::Booster, 2.0f / 3.0f, "20", "-10"},
                         Case{30, 5, 10, DamageType::Rod, 0, "-5", "-10"},
                         Case{30, 30, 0, DamageType::Rod, 1, "30", "-0"}}) {
        const std::string name = std::string(c.number) + " " + EnumToString(c.type);
        TestEngine engine;
        MinigameScene scene(engine);
        HookInHealthMode(scene, c.fullHealth);
        Model<FishHealthModeModel>().SetFishHealth(c.health);
        Hit(c.damage, c.type);
        ASSERT_NE(HealthView(), nullptr) << name;
        EXPECT_NEAR(HealthView()->HealthSlider()->Value(), c.bar, 1e-6f) << name;
        EXPECT_EQ(HealthView()->HeathText()->GetText(), c.number) << name;
        EXPECT_TRUE(LabelShown(c.type)) << name;
        EXPECT_EQ(LabelText(c.type), c.label) << name;
        const DamageType other = c.type == DamageType::Rod ? DamageType::Booster : DamageType::Rod;
        EXPECT_FALSE(LabelShown(other)) << name;
    }
}

TEST(FishHealthView, ALabelHidesHalfASecondOfGameTimeAfterItsHitAndEachLabelKeepsItsOwnTime) {
    TestEngine engine;
    MinigameScene scene(engine);
    HookInHealthMode(scene, 100);
    Hit(10, DamageType::Rod);
    engine.Step(12);  // 0.2 s
    Hit(20, DamageType::Booster);
    EXPECT_TRUE(LabelShown(DamageType::Rod));
    EXPECT_TRUE(LabelShown(DamageType::Booster));
    EXPECT_EQ(LabelText(DamageType::Rod), "-10");
    EXPECT_EQ(LabelText(DamageType::Booster), "-20");
    engine.Step(19);  // just past 0.5 s after the rod's hit
    EXPECT_FALSE(LabelShown(DamageType::Rod));
    EXPECT_TRUE(LabelShown(DamageType::Booster));
    engine.Step(12);  // past 0.5 s after the booster's
    EXPECT_FALSE(LabelShown(DamageType::Booster));
    EXPECT_EQ(HealthView()->HeathText()->GetText(), "70");
}

TEST(FishHealthView, AnEarlierHitsTimerStillHidesALabelHitAgain) {
    TestEngine engine;
    MinigameScene scene(engine);
    HookInHealthMode(scene, 100);
    Hit(10, DamageType::Rod);
    engine.Step(18);  // 0.3 s
    Hit(15, DamageType::Rod);
    EXPECT_EQ(LabelText(DamageType::Rod), "-15");
    engine.Step(13);  // just past 0.5 s after the first hit
    EXPECT_FALSE(LabelShown(DamageType::Rod));
    // The second hit's timer, due 0.8 s after the first hit, hides a third hit's label early too.
    Hit(5, DamageType::Rod);
    EXPECT_TRUE(LabelShown(DamageType::Rod));
    engine.Step(18);
    EXPECT_FALSE(LabelShown(DamageType::Rod));
}

TEST(FishHealthView, LabelTimersStandStillWhileTheGameIsPaused) {
    TestEngine engine;
    MinigameScene scene(engine);
    HookInHealthMode(scene, 100);
    Hit(10, DamageType::Rod);
    Time::SetTimeScale(0);
    engine.Step(60);
    EXPECT_TRUE(LabelShown(DamageType::Rod));
    Time::SetTimeScale(1);
    engine.Step(31);
    EXPECT_FALSE(LabelShown(DamageType::Rod));
}

TEST(FishHealthView, ItFollowsTheDragSpotOverTheScreenAndStaysPutWithoutOne) {
    TestEngine engine;
    MinigameScene scene(engine);
    HookInHealthMode(scene, 100);
    FishHealthViewController* controller = HealthController();
    ASSERT_NE(controller, nullptr);
    RectTransform* rect = HealthView()->Rect();
    ASSERT_NE(rect, nullptr);
    // No float in this scene: the view keeps the place its layout gives it.
    EXPECT_EQ(controller->GetFishHealthPivot(), nullptr);
    const Vector2 placed = rect->AnchoredPosition();
    engine.Step(3);
    EXPECT_EQ(rect->AnchoredPosition(), placed);

    Camera* camera = Camera::Main();
    ASSERT_NE(camera, nullptr);
    GameObject& spot = *GameObject::Create("DragSpot");
    const Transform& eye = camera->GetTransform();
    // Straight ahead of the camera the view sits at the canvas centre (give or take the
    // camera's own small movement within the frame); to its right and up, it moves there.
    spot.GetTransform().SetPosition(eye.Position() + eye.Forward() * 10.0f);
    controller->SetFishHealthPivot(&spot.GetTransform());
    engine.Step(1);
    EXPECT_NEAR(rect->AnchoredPosition().x, 0, 10);
    EXPECT_NEAR(rect->AnchoredPosition().y, 0, 10);
    spot.GetTransform().SetPosition(eye.Position() + eye.Forward() * 10.0f + eye.Right() * 2.0f + eye.Up() * 1.0f);
    engine.Step(1);
    EXPECT_GT(rect->AnchoredPosition().x, 100);
    EXPECT_GT(rect->AnchoredPosition().y, 50);
}
