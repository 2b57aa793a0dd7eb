// The camp fire: fuel burns while lit and the fire goes out when it runs out, a boost runs down
// and speeds cooking only while it lasts, a boost of no length reads as nothing left, the
// fire's record is neither loaded nor saved, and its view keeps the embers when the flames go.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "core/storage/StorageModel.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneManager.h"
#include "engine/serialization/Json.h"
#include "tests/support/ExpectErrors.h"
#include "tests/support/TestEngine.h"
#include "world/campfire/CampFireModel.h"
#include "world/campfire/CampFireObjectView.h"

using namespace game;

namespace {

// Also the name of the record's file in the data folder, which the storage test writes and looks
// for.
constexpr const char* FireUuid = "camp-fire-test-uuid";

// A scene with one camp fire of this tuning and record, and a storage model that saves all
// it is given.
Json FireScene(float fuelPerSeconds, float boostTime, float boostMultiplier, float fuel, bool burning) {
    // _data holds the starting record and the other fields the tuning. The negative-tuning test
    // relies on these field names in its error messages.
    Json fire = {{"type", "CampFireModel"},
                 {"_data", {{"_uuid", FireUuid}, {"FuelAmount", fuel}, {"IsFire", burning}}},
                 {"_fuelPerSeconds", fuelPerSeconds},
                 {"_boostTime", boostTime},
                 {"_boostMultiplier", boostMultiplier}};
    // The extra braces around a component make a list of one; the storage model sits on an object
    // of its own.
    return {{"objects",
             {{{"name", "Core"}, {"components", {{{"type", "StorageModel"}}}}},
              {{"name", "Fire"}, {"components", {fire}}}}}};
}

// The frame stepped here burns no fuel: a fire loaded with 4 still reads 4 afterwards, so the
// tests can count from the values they passed in. A missing model throws, which fails the test
// with a message before a null pointer is used. The reference belongs to the scene.
CampFireModel& LoadFire(TestEngine& engine, const Json& scene) {
    SceneManager::RegisterScene("FireScene", scene);
    SceneManager::LoadScene("FireScene");
    engine.Step(1);
    CampFireModel* fire = SceneManager::FindObjectOfType<CampFireModel>();
    if (!fire) throw std::runtime_error("the fire scene did not load");
    return *fire;
}

}  // namespace

TEST(CampFire, FuelBurnsWhileLitAndTheFireGoesOutOnceWhenItRunsOut) {
    struct Case {
        const char* name;
        bool burning;
        // An update burns perSecond times d, here 2 * 0.5 = 1 for a lit fire.
        float fuel, perSecond, d;
        float fuelAfter;
        bool burningAfter;
        int fireEvents;
    } cases[] = {
        {"the last of the fuel", true, 1, 2, 0.5f, 0, false, 1},
        {"more than enough", true, 3, 2, 0.5f, 2, true, 0},
        {"more burnt than there was", true, 0.5f, 2, 0.5f, -0.5f, false, 1},
        {"an unlit fire keeps its fuel", false, 1, 2, 0.5f, 1, false, 0},
    };
    for (const Case& c : cases) {
        TestEngine engine;
        CampFireModel& fire = LoadFire(engine, FireScene(c.perSecond, 10, 2, c.fuel, c.burning));
        int fireEvents = 0;
        // Declared after the engine, so it is destroyed before the engine and the fire it listens
        // to.
        Subscriptions bag;
        bag.Add(fire.OnChangeFireState, [&] { ++fireEvents; });
        fire.OnUpdate(c.d);
        EXPECT_FLOAT_EQ(fire.FuelAmount(), c.fuelAfter) << c.name;
        EXPECT_EQ(fire.IsFire(), c.burningAfter) << c.name;
        EXPECT_EQ(fireEvents, c.fireEvents) << c.name;
        // A second burn of the same size: the fire with more than enough goes from 2 to 1 and is
        // still lit, so its count stays 0, while a fire that went out must not report it again.
        fire.OnUpdate(c.d);
        EXPECT_EQ(fireEvents, c.fireEvents) << c.name << ": a fire out stays out and says nothing more";
    }
}

TEST(CampFire, ABoostRunsDownToNoughtAndSpeedsOnlyTheCookingThatMayBeBoosted) {
    TestEngine engine;
    // No fuel use and no flame, so the boost is tested alone: 3 s long, at 2.5 times the speed.
    CampFireModel& fire = LoadFire(engine, FireScene(0, 3, 2.5f, 0, false));
    std::vector<std::string> heard;
    Subscriptions bag;
    // The start and end handlers note the remaining time as they run, which shows that the value
    // is already set when listeners are told.
    bag.Add(fire.OnStartBoost, [&] { heard.push_back("start " + std::to_string(fire.BoostRemainingTime())); });
    bag.Add(fire.OnUpdateBoostRemainingTime, [&] { heard.push_back("update"); });
    bag.Add(fire.OnEndBoost, [&] { heard.push_back("end " + std::to_string(fire.BoostRemainingTime())); });
    EXPECT_FLOAT_EQ(fire.GetDeltaTimeCook(0.5f, true), 0.5f) << "no boost yet";
    fire.Boost();
    EXPECT_TRUE(fire.IsBoost());
    EXPECT_FLOAT_EQ(fire.BoostRemainingTimeNormalized(), 1);
    // 0.5 * 2.5 = 1.25 s of cooking for half a second of play.
    EXPECT_FLOAT_EQ(fire.GetDeltaTimeCook(0.5f, true), 1.25f);
    EXPECT_FLOAT_EQ(fire.GetDeltaTimeCook(0.5f, false), 0.5f) << "what may not be boosted is not";
    // 3 - 1.5 leaves 1.5, half of the full length.
    fire.OnUpdate(1.5f);
    EXPECT_FLOAT_EQ(fire.BoostRemainingTimeNormalized(), 0.5f);
    // 1.5 - 2 would be -0.5; the remaining time is held at 0, unlike the fuel.
    fire.OnUpdate(2);
    EXPECT_FLOAT_EQ(fire.BoostRemainingTime(), 0) << "never below nought";
    EXPECT_FALSE(fire.IsBoost());
    EXPECT_FLOAT_EQ(fire.GetDeltaTimeCook(0.5f, true), 0.5f);
    // With the boost over, this update adds nothing to the list. The two before it each gave an
    // "update", and the one that reached nought gave it ahead of the "end".
    fire.OnUpdate(1);
    EXPECT_EQ(heard, (std::vector<std::string>{"start 3.000000", "update", "update", "end 0.000000"}));
}

TEST(CampFire, ABoostOfNoLengthHasNothingLeftRatherThanNoNumber) {
    TestEngine engine;
    CampFireModel& fire = LoadFire(engine, FireScene(0, 0, 2, 0, false));
    // The remaining time is a share of the boost's length, and with a length of 0 a plain division
    // would give 0 / 0, which is not a number.
    fire.Boost();
    EXPECT_FALSE(fire.IsBoost());
    const float left = fire.BoostRemainingTimeNormalized();
    EXPECT_TRUE(std::isfinite(left));
    EXPECT_EQ(left, 0);
    // Here the division would be 2 / 0, infinity, so the answer of 0 has to come from the length
    // and not from the time left.
    fire.SetBoostRemainingTime(2);  // written directly, as a binding may
    EXPECT_EQ(fire.BoostRemainingTimeNormalized(), 0);
}

TEST(CampFire, ItsRecordIsNeitherLoadedNorSaved) {
    TestEngine engine;
    {
        // The inner block closes the stream, so the whole record is on disk before the scene
        // loads. Its values all differ from what the test expects, so loading any of them would
        // show.
        std::ofstream old(engine.DataDir() / FireUuid);
        old << R"({"_uuid":"camp-fire-test-uuid","FuelAmount":99,"BoostRemainingTime":5,"IsFire":false})";
    }
    CampFireModel& fire = LoadFire(engine, FireScene(1, 10, 2, 4, true));
    EXPECT_FLOAT_EQ(fire.FuelAmount(), 4) << "the scene's fuel, not a file's";
    EXPECT_TRUE(fire.IsFire());
    EXPECT_FALSE(fire.IsBoost());
    // The planted file is removed, so a file found at the end could only come from a save.
    std::filesystem::remove(engine.DataDir() / FireUuid);
    // The fuel and the boost change first, so the record differs from the one loaded when SaveAll
    // runs.
    fire.OnUpdate(1);
    fire.Boost();
    SceneManager::FindObjectOfType<StorageModel>()->SaveAll();
    // Saves are queued; without this wait the check could pass just because the file was not
    // written yet.
    engine.WaitForSaves();
    EXPECT_FALSE(std::filesystem::exists(engine.DataDir() / FireUuid));
}

TEST(CampFire, TuningBelowNoughtStopsTheLoadNamingTheField) {
    struct Case {
        const char* field;
        float fuel, boost, multiplier;
    } cases[] = {{"_fuelPerSeconds", -1, 1, 1}, {"_boostTime", 1, -1, 1}, {"_boostMultiplier", 1, 1, -2}};
    // The field called fuel here is the burn rate, the first argument of FireScene. One value in
    // each row is negative, so the error has to name that field.
    for (const Case& c : cases) {
        TestEngine engine;
        ExpectErrors expected{std::string("/") + c.field + ": expected a number of at least 0"};
        SceneManager::RegisterScene("FireScene", FireScene(c.fuel, c.boost, c.multiplier, 1, true));
        SceneManager::LoadScene("FireScene");
        engine.Step(1);
        // A refused tuning leaves no model in the scene, not one with corrected values.
        EXPECT_EQ(SceneManager::FindObjectOfType<CampFireModel>(), nullptr) << c.field;
    }
}

TEST(CampFireView, PuttingTheFireOutKeepsTheEmbersAndTakesTheFlamesAtOnce) {
    TestEngine engine;
    // The particles live 3 s, far longer than the 10 frames stepped after the fire is put out, so
    // stopping the emission alone would leave flames to be counted.
    Json particles = {{"type", "ParticleSystem"}, {"_emissionRate", 50}, {"_lifetime", 3}};
    // The sparks are a child of the flames and are not named in the view's fields, so they must
    // follow their parent; the embers are a separate system beside them.
    Json scene = {{"objects",
                   {{{"name", "Fire"},
                     {"components",
                      {{{"type", "CampFireObjectView"},
                        {"_fireParticles", {{"ref", "/Fire/Flames"}, {"component", "ParticleSystem"}}},
                        {"_emberParticles", {{"ref", "/Fire/Embers"}, {"component", "ParticleSystem"}}},
                        {"_haloObject", {{"ref", "/Fire/Halo"}}}}}},
                     {"children",
                      {{{"name", "Flames"}, {"components", {particles}}, {"children", {{{"name", "Sparks"}, {"components", {particles}}}}}},
                       {{"name", "Embers"}, {"components", {particles}}},
                       {{"name", "Halo"}}}}}}}};
    SceneManager::RegisterScene("FireView", scene);
    SceneManager::LoadScene("FireView");
    // Half a second at 50 particles a second, enough for each system to have some alive.
    engine.Step(30);
    auto& view = *SceneManager::FindObjectOfType<CampFireObjectView>();
    GameObject& fire = view.GetGameObject();
    auto* flames = fire.GetTransform().Find("Flames")->GetGameObject().GetComponent<ParticleSystem>();
    auto* sparks = fire.GetTransform().Find("Flames/Sparks")->GetGameObject().GetComponent<ParticleSystem>();
    auto* embers = fire.GetTransform().Find("Embers")->GetGameObject().GetComponent<ParticleSystem>();
    ASSERT_GT(flames->ParticleCount(), 0);
    ASSERT_GT(sparks->ParticleCount(), 0);

    // Checked before another frame is stepped, so the flames must be cleared within the call.
    view.IsActiveFire(false);
    EXPECT_EQ(flames->ParticleCount(), 0) << "the flames go at once";
    EXPECT_EQ(sparks->ParticleCount(), 0) << "with their children";
    EXPECT_FALSE(flames->IsEmitting());
    EXPECT_TRUE(embers->IsEmitting()) << "the embers glow on";
    // New flames would show within these frames if a system were still emitting; the embers keep
    // theirs.
    engine.Step(10);
    EXPECT_EQ(flames->ParticleCount(), 0);
    EXPECT_GT(embers->ParticleCount(), 0);

    view.IsActiveFire(true);
    engine.Step(10);
    EXPECT_TRUE(flames->IsEmitting());
    EXPECT_GT(sparks->ParticleCount(), 0) << "lit again, children too";

    // The halo has a switch of its own: it is turned off and on here while the fire stays lit.
    view.IsActiveHalo(false);
    EXPECT_FALSE(fire.GetTransform().Find("Halo")->GetGameObject().ActiveSelf());
    view.IsActiveHalo(true);
    EXPECT_TRUE(fire.GetTransform().Find("Halo")->GetGameObject().ActiveSelf());
}
