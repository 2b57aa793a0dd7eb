// Day and night: the phase of the day from the game clock, the day curve sampled there, and
// what the light writes into the renderer (ambient, fog, the global shader values by name,
// the sky's, moon's, stars' and clouds' materials), with the sun disk always off.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "core/frameloop/GameUpdateModel.h"
#include "core/storage/StorageModel.h"
#include "engine/render/Light.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Shader.h"
#include "engine/scene/Transform.h"
#include "engine/serialization/DataError.h"
#include "engine/serialization/Json.h"
#include "tests/support/TestEngine.h"
#include "tests/world/PlayerTestScene.h"
#include "world/light/LightModel.h"
#include "world/light/SimpleLightModel.h"
#include "world/time/GameTimeModel.h"
#include "world/time/StartTimeOfDay.h"

using namespace game;

namespace {

// The clock runs at ten million ticks a second: RealDay is 86,400 seconds, GameDay 1,440 seconds
// or 24 real minutes. A game hour is thus 600,000,000 ticks and a game minute 10,000,000, both
// whole numbers, which lets the tests below compare ticks exactly.
constexpr std::uint64_t RealDay = 864'000'000'000ull;
constexpr std::uint64_t GameDay = 14'400'000'000ull;  // the shipped clock's day

const char* const ColourTracks[] = {"skyColor", "equatorColor", "groundColor", "fogColor", "baseOceanColor",
                                    "reflectionOceanColor", "multiplierTerrainInfluence", "additionTerrainInfluence",
                                    "edgeTerrainInfluence", "shadowTerrainColor", "environmentTerrainColor",
                                    "skyboxSkyTint", "skyboxAdditiveSkyboxColor", "cloudsColor", "sunColor"};

// A curve whose every track holds one key, each colour track its own colour (so one value
// written in another's place shows), the fog from 20 to 200.
Json ConstantCurve() {
    Json curve = Json::object();
    float step = 0;
    for (const char* track : ColourTracks) {
        // The first track gets {0.05, 0.85, 0.5, 0.3} and the fifteenth {0.75, 0.15, 0.5, 1}.
        // Alpha ends right at 1, so a further track in the list needs a smaller step to keep its
        // alpha within 0..1.
        step += 0.05f;
        curve[track] = Json::array({Json{{"time", 0}, {"value", {step, 0.9f - step, 0.5f, 0.25f + step}}}});
    }
    const std::pair<const char*, float> floats[] = {{"fogStart", 20},   {"fogEnd", 200},
                                                    {"moonAlpha", 0.3f}, {"starsAlpha", 0.6f},
                                                    {"skyboxAtmosphereThickness", 1.4f}, {"skyboxExposure", 1.2f},
                                                    {"sunIntensity", 0.5f}};
    for (const auto& [track, value] : floats) curve[track] = Json::array({Json{{"time", 0}, {"value", value}}});
    // Degrees about x, y and z: a pitch of 90 points the sun straight down. The track cannot be
    // dropped from this curve, since a missing one is refused as having no keys.
    curve["sunRotation"] = Json::array({Json{{"time", 0}, {"value", {90, 0, 0}}}});
    return curve;
}

LightDayCurve ReadCurve(const Json& json) {
    LightDayCurve curve;
    // The path only names the source in error messages; the data comes from `json` and no file is
    // opened here.
    ReadContext context("assets/DayLight.json");
    engine::ReadJson(curve, json, context);
    return curve;
}

// A clock, the frame loop, a sun and the light in an empty scene.
struct LightScene {
    explicit LightScene(const Json& curve = ConstantCurve(), std::uint64_t dayDuration = GameDay, std::uint64_t startTicks = 0) {
        engine.EmptyScene();
        auto* core = GameObject::Create("Core");
        // Both objects stay inactive while their components are added and filled, so nothing is
        // enabled with its day length, start, storage or curve still unset.
        core->SetActive(false);
        storage = core->AddComponent<StorageModel>();
        frameLoop = core->AddComponent<GameUpdateModel>();
        clock = core->AddComponent<GameTimeModel>();
        clock->SetDayDuration(dayDuration);
        clock->SetStartTicks(startTicks);
        clock->SetStorageModel(storage);
        sun = GameObject::Create("Sun")->AddComponent<Light>();
        auto* object = GameObject::Create("DayNight");
        object->SetActive(false);
        light = object->AddComponent<LightModel>();
        light->SetDayCurve(ReadCurve(curve));
        // The core goes first: the light needs a running frame loop and clock when it is enabled,
        // and without a frame loop it reports an error and stands still.
        core->SetActive(true);
        object->SetActive(true);
    }
    // The engine is a member, so it exists before the constructor's body creates the first object.
    // The pointers below own nothing; they refer to components of objects in the scene.
    TestEngine engine;
    StorageModel* storage = nullptr;
    GameUpdateModel* frameLoop = nullptr;
    GameTimeModel* clock = nullptr;
    Light* sun = nullptr;
    LightModel* light = nullptr;
};

// The tolerance is far below the 0.05 between neighbouring tracks of ConstantCurve, so rounding
// passes but one track's colour never passes for another's.
bool Near(const Color& a, const Color& b) {
    return std::abs(a.r - b.r) < 1e-5f && std::abs(a.g - b.g) < 1e-5f && std::abs(a.b - b.b) < 1e-5f && std::abs(a.a - b.a) < 1e-5f;
}
// Reads the first key alone, which is the whole day's value only for a track with a single key.
Color ColourOf(const Json& curve, const char* track) {
    const Json& value = curve.at(track).at(0).at("value");
    return {value.at(0).get<float>(), value.at(1).get<float>(), value.at(2).get<float>(), value.at(3).get<float>()};
}
std::string Show(const Color& c) {
    return std::to_string(c.r) + " " + std::to_string(c.g) + " " + std::to_string(c.b) + " " + std::to_string(c.a);
}

}  // namespace

TEST(DayPhase, ComesFromTheClocksTicksWithinTheDay) {
    const std::uint64_t max = std::numeric_limits<std::uint64_t>::max();
    struct Case {
        const char* name;
        std::uint64_t ticks, start, day;
        float low, high;  // the phase lies in [low, high]
    };
    // The phase is the remainder of ticks plus start within the day, divided by the day. Half a
    // day plus a start of two and a half makes three whole days, so 0. One tick before midnight is
    // the hard case: the quotient is closer to 1 than a float can tell and would round up to 1, so
    // the result has to stay at the largest float below it. A day of length 0 gives 0 instead of a
    // division by zero.
    const Case cases[] = {
        {"a new game at midnight", 0, 0, GameDay, 0, 0},
        {"a whole day", GameDay, 0, GameDay, 0, 0},
        {"a whole number of days with the start offset", GameDay / 2, GameDay * 5 / 2, GameDay, 0, 0},
        {"one tick less than a game day", GameDay - 1, 0, GameDay, 0.9999f, std::nextafter(1.0f, 0.0f)},
        {"one tick less than a real day", RealDay - 1, 0, RealDay, 0.9999f, std::nextafter(1.0f, 0.0f)},
        {"a new game started half a day in", 0, GameDay / 2, GameDay, 0.5f, 0.5f},
        {"a quarter into the second day", GameDay + GameDay / 4, 0, GameDay, 0.25f, 0.25f},
        {"the sum wraps round as unsigned 64-bit", max, 1, GameDay, 0, 0},
        {"no day at all", 5, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        const float phase = LightModel::Phase(c.ticks, c.start, c.day);
        EXPECT_GE(phase, c.low) << c.name;
        EXPECT_LE(phase, c.high) << c.name;
        EXPECT_LT(phase, 1.0f) << c.name;
    }
}

TEST(DayPhase, ANewGameStartedHalfADayInShowsTheCurvesMiddle) {
    Json curve = ConstantCurve();
    curve["fogColor"] = Json::array({Json{{"time", 0}, {"value", {0, 0, 0, 1}}}, Json{{"time", 0.5}, {"value", {1, 0.5, 0.25, 1}}}});
    // No ticks have passed, so the phase comes from the start offset alone. It falls exactly on
    // the key at 0.5, and the expected fog is that key's colour with no blending.
    LightScene scene(curve, GameDay, GameDay / 2);
    scene.engine.Step(1);
    EXPECT_FLOAT_EQ(scene.light->NormalizedTime(), 0.5f);
    EXPECT_TRUE(Near(RenderSettings::FogColor(), {1, 0.5f, 0.25f, 1})) << Show(RenderSettings::FogColor());
}

TEST(DayCurve, MovesStraightBetweenKeysAndOnFromTheDaysLastKeyToTheNextDaysFirst) {
    Json json = ConstantCurve();
    // The stretch over midnight, from 0.75 to 0.25, is half a day long. Phase 0.875 is a quarter
    // of the way along it: 30 - 20 / 4 = 25. Phase 0 is halfway, 20, and 0.125 three quarters, 15.
    // Phases outside the day wrap, so 1.125 and -0.875 give that same 15.
    json["fogStart"] = Json::array({Json{{"time", 0.25}, {"value", 10}}, Json{{"time", 0.75}, {"value", 30}}});
    json["sunRotation"] = Json::array({Json{{"time", 0.2}, {"value", {0, 350, 0}}}, Json{{"time", 0.4}, {"value", {0, 10, 0}}}});
    const LightDayCurve curve = ReadCurve(json);
    struct Case {
        float phase, fogStart;
    };
    // From 0.75 on, 30 heads back to 10, reached at 0.25 of the next day.
    const Case cases[] = {{0.25f, 10}, {0.5f, 20}, {0.75f, 30}, {0.875f, 25}, {0.0f, 20}, {0.125f, 15}, {1.125f, 15}, {-0.875f, 15}};
    for (const Case& c : cases) EXPECT_NEAR(curve.Sample(c.phase).fogStart, c.fogStart, 1e-4f) << "phase " << c.phase;
    // Just before midnight the curve is at midnight's value: no seam.
    EXPECT_NEAR(curve.Sample(std::nextafter(1.0f, 0.0f)).fogStart, curve.Sample(0).fogStart, 1e-3f);
    // 350 to 10 degrees turns through north, not back round the long way.
    const Vector3 halfway = curve.Sample(0.3f).sunRotation * Vector3(0, 0, 1);
    EXPECT_NEAR(halfway.x, 0, 1e-4f);
    // The long way round would pass 180 degrees at this phase and give z = -1. x is 0 either way,
    // so only z tells the two turns apart.
    EXPECT_NEAR(halfway.z, 1, 1e-4f);
}

TEST(DayCurve, ABrokenCurveIsADataErrorNamingTheFileTrackAndKey) {
    struct Case {
        const char* name;
        void (*damage)(Json&);
        const char* where;
        const char* problem;
    };
    // Each row does one piece of damage to a curve that otherwise loads, so the error can have no
    // other cause. Key times must strictly rise: two keys at 0.5 are refused, and the second one
    // is named. A clash between the fog tracks is reported at the end, even when the start was the
    // value changed.
    const Case cases[] = {
        {"a track without keys", [](Json& c) { c["moonAlpha"] = Json::array(); }, "/moonAlpha", "no keys"},
        {"a track left out", [](Json& c) { c.erase("sunRotation"); }, "/sunRotation", "no keys"},
        {"a key after the day", [](Json& c) { c["fogColor"][0]["time"] = 1.5; }, "/fogColor/0", "outside 0..1"},
        {"keys out of order", [](Json& c) { c["fogEnd"] = Json::array({Json{{"time", 0.5}, {"value", 200}}, Json{{"time", 0.5}, {"value", 300}}}); },
         "/fogEnd/1", "do not rise"},
        {"a negative colour", [](Json& c) { c["skyColor"][0]["value"] = {-0.1, 0, 0, 1}; }, "/skyColor/0", "outside 0..8"},
        {"an alpha above one", [](Json& c) { c["starsAlpha"][0]["value"] = 1.5; }, "/starsAlpha/0", "outside 0..1"},
        {"a negative exposure", [](Json& c) { c["skyboxExposure"][0]["value"] = -1; }, "/skyboxExposure/0", "negative"},
        {"fog that ends before it starts", [](Json& c) { c["fogStart"][0]["value"] = 250; }, "/fogEnd", "ends at or before"},
        {"an unknown track", [](Json& c) { c["sunColour"] = Json::array(); }, "/sunColour", "unknown field"},
    };
    for (const Case& c : cases) {
        Json json = ConstantCurve();
        c.damage(json);
        try {
            LightDayCurve curve;
            ReadContext context("assets/DayLight.json");
            engine::JsonTraits<LightDayCurve>::Read(curve, json, context);
            // Loading without an error fails the row but does not stop the loop, so the remaining
            // rows still report.
            ADD_FAILURE() << c.name << ": loaded";
        } catch (const DataError& error) {
            const std::string text = error.what();
            EXPECT_NE(text.find("assets/DayLight.json"), std::string::npos) << c.name << ": " << text;
            EXPECT_NE(text.find(c.where), std::string::npos) << c.name << ": " << text;
            EXPECT_NE(text.find(c.problem), std::string::npos) << c.name << ": " << text;
        }
    }
}

TEST(DayLight, WritesEveryValueIntoTheRendererByItsName) {
    const Json curve = ConstantCurve();
    LightScene scene(curve);
    // The shadow distance has no track in the curve; the light passes on the quality setting. It
    // is set before the step so that the frame picks it up.
    QualitySettings::SetShadowDistance(77);
    scene.engine.Step(1);

    struct Case {
        const char* name;
        Color written;
        const char* track;
    };
    // The renderer is read while this table is being built, so the table has to stand after the
    // step. sunColor is the one colour track missing here, because it reaches the shader
    // multiplied by the intensity; the next test covers it.
    const Case colours[] = {
        {"ambient sky", RenderSettings::AmbientSkyColor(), "skyColor"},
        {"ambient equator", RenderSettings::AmbientEquatorColor(), "equatorColor"},
        {"ambient ground", RenderSettings::AmbientGroundColor(), "groundColor"},
        {"fog", RenderSettings::FogColor(), "fogColor"},
        {"Ocean_ColorBase", Shader::GetGlobalColor("Ocean_ColorBase"), "baseOceanColor"},
        {"Ocean_ColorReflection", Shader::GetGlobalColor("Ocean_ColorReflection"), "reflectionOceanColor"},
        {"Terrain_ColorMultiplier", Shader::GetGlobalColor("Terrain_ColorMultiplier"), "multiplierTerrainInfluence"},
        {"Terrain_ColorAddition", Shader::GetGlobalColor("Terrain_ColorAddition"), "additionTerrainInfluence"},
        {"Terrain_ColorEdge", Shader::GetGlobalColor("Terrain_ColorEdge"), "edgeTerrainInfluence"},
        {"Terrain_ColorShadow", Shader::GetGlobalColor("Terrain_ColorShadow"), "shadowTerrainColor"},
        {"Environment_Color", Shader::GetGlobalColor("Environment_Color"), "environmentTerrainColor"},
        {"sky _SkyTint", RenderSettings::Skybox().GetColor("_SkyTint"), "skyboxSkyTint"},
        {"sky _AdditiveColor", RenderSettings::Skybox().GetColor("_AdditiveColor"), "skyboxAdditiveSkyboxColor"},
        {"clouds _ColorAdd", RenderSettings::Clouds().GetColor("_ColorAdd"), "cloudsColor"},
    };
    for (const Case& c : colours)
        EXPECT_TRUE(Near(c.written, ColourOf(curve, c.track))) << c.name << ": " << Show(c.written) << " for " << c.track;

    struct FloatCase {
        const char* name;
        float written, expected;
    };
    const FloatCase floats[] = {
        {"fog start", RenderSettings::FogStartDistance(), 20},
        {"fog end", RenderSettings::FogEndDistance(), 200},
        {"Terrain_ShadowDistance", Shader::GetGlobalFloat("Terrain_ShadowDistance"), 77},
        {"moon _Alpha", RenderSettings::Moon().GetFloat("_Alpha"), 0.3f},
        {"stars _Alpha", RenderSettings::Stars().GetFloat("_Alpha"), 0.6f},
        {"sky _AtmosphereThickness", RenderSettings::Skybox().GetFloat("_AtmosphereThickness"), 1.4f},
        {"sky _Exposure", RenderSettings::Skybox().GetFloat("_Exposure"), 1.2f},
    };
    for (const FloatCase& c : floats) EXPECT_NEAR(c.written, c.expected, 1e-5f) << c.name;
    EXPECT_TRUE(RenderSettings::Fog());

    // The sun pitched straight down: its light comes from straight above.
    const Vector4 from = Shader::GetGlobalVector("Light_Direction");
    // The vector points towards the sun, against the way its light travels: forward (0, 0, 1)
    // pitched by 90 degrees becomes (0, -1, 0), and the shader gets (0, 1, 0). w is 0, as usual
    // for a direction rather than a point.
    EXPECT_NEAR(from.x, 0, 1e-5f);
    EXPECT_NEAR(from.y, 1, 1e-5f);
    EXPECT_NEAR(from.z, 0, 1e-5f);
    EXPECT_EQ(from.w, 0);
}

TEST(DayLight, AWhiteLightAtHalfIntensityGivesHalfInEveryChannel) {
    Json curve = ConstantCurve();
    curve["sunColor"][0]["value"] = {1, 1, 1, 1};
    curve["sunIntensity"][0]["value"] = 0.5;
    LightScene scene(curve);
    scene.engine.Step(1);
    const Vector4 color = Shader::GetGlobalVector("Light_Color");
    EXPECT_FLOAT_EQ(color.x, 0.5f);
    EXPECT_FLOAT_EQ(color.y, 0.5f);
    EXPECT_FLOAT_EQ(color.z, 0.5f);
    // The intensity scales the fourth channel as well: 1 * 0.5, just like red, green and blue.
    EXPECT_FLOAT_EQ(color.w, 0.5f);
    // The curve moved the sun itself.
    EXPECT_FLOAT_EQ(scene.sun->Intensity(), 0.5f);
}

TEST(DayLight, TheSunDiskStaysOffWhateverTheTime) {
    LightScene scene;
    for (int hour = 0; hour < 24; hour += 5) {
        // The loop visits hours 0, 5, 10, 15 and 20, so both night and day are sampled. Dividing
        // first loses nothing, since GameDay is a multiple of 24.
        scene.clock->SetTicks(GameDay / 24 * static_cast<std::uint64_t>(hour));
        scene.engine.Step(1);
        EXPECT_EQ(scene.light->GetSkyboxSunKeywordID(), SkyboxSunKeywordID::_SUNDISK_NONE) << hour;
        // The model's own id does not prove what reached the shaders, so each of the three
        // keywords is asked for as well, the two unwanted ones included.
        EXPECT_TRUE(Shader::IsKeywordEnabled("_SUNDISK_NONE")) << hour;
        EXPECT_FALSE(Shader::IsKeywordEnabled("_SUNDISK_SIMPLE")) << hour;
        EXPECT_FALSE(Shader::IsKeywordEnabled("_SUNDISK_HIGH_QUALITY")) << hour;
    }
}

TEST(DayLight, FollowsTheClockAndStandsStillWhileTheClockPauses) {
    Json curve = ConstantCurve();
    // The track climbs by 1000 per whole day, so the fog start reads as the phase in thousandths:
    // 100 means a tenth of the day.
    curve["fogStart"] = Json::array({Json{{"time", 0}, {"value", 0}}, Json{{"time", 0.999}, {"value", 999}}});
    // The fog must end after it starts or the curve is refused; the default end of 200 would lie
    // below the start's 999.
    curve["fogEnd"][0]["value"] = 5000;
    LightScene scene(curve, GameDay);
    scene.engine.Step(1);
    EXPECT_EQ(RenderSettings::FogStartDistance(), 0);

    // A tenth of the day passes on the clock.
    scene.engine.Clock().AdvanceSeconds(144);
    // 144 seconds are 1,440,000,000 ticks, a tenth of GameDay. They reach the game clock through
    // this call; stepping the engine alone does not bring them in, as the next block shows.
    scene.clock->UpdateProcess(0.1f);
    scene.engine.Step(1);
    EXPECT_NEAR(scene.light->NormalizedTime(), 0.1f, 1e-3f);
    EXPECT_NEAR(RenderSettings::FogStartDistance(), 100, 1.0f);

    // Frames go on, real time passes, but the clock is not stepped: the light stays.
    scene.engine.Clock().AdvanceSeconds(144);
    scene.engine.Step(30);
    EXPECT_NEAR(scene.light->NormalizedTime(), 0.1f, 1e-3f);
    // The clock steps with its time scale at 0: still nothing moves.
    scene.clock->ScaleTo(0, 0);
    scene.engine.Clock().AdvanceSeconds(144);
    // 288 seconds have been added since the last clock update, a fifth of a day at full speed. At
    // scale 0 none of it may count, including the half added before the scale changed.
    scene.clock->UpdateProcess(0.1f);
    scene.engine.Step(30);
    EXPECT_NEAR(scene.light->NormalizedTime(), 0.1f, 1e-3f);
    EXPECT_NEAR(RenderSettings::FogStartDistance(), 100, 1.0f);
    scene.clock->ScaleTo(1, 0);
}

TEST(DayLight, ADisabledLightNoLongerWritesTheRenderer) {
    LightScene scene;
    scene.engine.Step(1);
    scene.light->GetGameObject().SetActive(false);
    // Set after the light is switched off, and unlike the curve's own fog of {0.2, 0.7, 0.5,
    // 0.45}, so a single further write by the light would show.
    RenderSettings::SetFogColor({0.123f, 0.456f, 0.789f, 1});
    scene.engine.Step(3);
    EXPECT_TRUE(Near(RenderSettings::FogColor(), {0.123f, 0.456f, 0.789f, 1}));
}

TEST(SimpleLight, SetsTheTwoTerrainTintsWhenEnabledAndEachFrameOnlyWhenAsked) {
    for (const bool updateColor : {false, true}) {
        TestEngine engine;
        engine.EmptyScene();
        auto* object = GameObject::Create("Light");
        object->SetActive(false);
        auto* light = object->AddComponent<SimpleLightModel>();
        Json fields = {{"_terrainAdditionColor", {0.1, 0.2, 0.3, 0}}, {"_terrainMultiplierColor", {0.9, 0.8, 0.7, 1}},
                       {"_updateColor", updateColor}};
        ReadContext context("SimpleLight");
        // Fills the fields by the names the model itself reports, as loading would. `at` throws
        // for a name missing from the JSON above, so a field added to the model has to be added
        // there too.
        light->VisitFields([&](const char* name, auto& member) { engine::ReadJson(member, fields.at(name), context); });
        object->SetActive(true);
        // No frame has run yet: being enabled is enough to write both tints, whatever
        // `_updateColor` says.
        EXPECT_TRUE(Near(Shader::GetGlobalColor("Terrain_ColorAddition"), {0.1f, 0.2f, 0.3f, 0}));
        EXPECT_TRUE(Near(Shader::GetGlobalColor("Terrain_ColorMultiplier"), {0.9f, 0.8f, 0.7f, 1}));
        // Someone else tints the land; only a light asked to keep its colours puts them back.
        Shader::SetGlobalColor("Terrain_ColorAddition", {0, 0, 0, 0});
        Shader::SetGlobalColor("Terrain_ColorMultiplier", {1, 1, 1, 1});
        engine.Step(1);
        const Color addition = updateColor ? Color{0.1f, 0.2f, 0.3f, 0} : Color{0, 0, 0, 0};
        const Color multiplier = updateColor ? Color{0.9f, 0.8f, 0.7f, 1} : Color{1, 1, 1, 1};
        EXPECT_TRUE(Near(Shader::GetGlobalColor("Terrain_ColorAddition"), addition)) << updateColor;
        EXPECT_TRUE(Near(Shader::GetGlobalColor("Terrain_ColorMultiplier"), multiplier)) << updateColor;
    }
}

TEST(StartTimeOfDay, PutsTheClockAtThatTimeOnItsDayOrTheNextNeverBeforeTheStart) {
    const std::uint64_t hour = GameDay / 24;
    struct Case {
        const char* name;
        std::uint64_t ticks, start;
        int minutes;
        std::uint64_t expected;
    };
    // Results count from the first day's midnight, start included, so 13:00 on the first day is 13
    // hours of ticks. 01:00 lies before a start at 08:00, so it moves on by a day to 25 hours. On
    // the third day the two whole days are kept and only the time of day changes. 5000 minutes are
    // cut to 1439, which is 23:59.
    const Case cases[] = {
        {"later the same day", 8 * hour, 8 * hour, 13 * 60, 13 * hour},
        {"earlier than the start: the next night", 8 * hour, 8 * hour, 60, GameDay + hour},
        {"the third day", 2 * GameDay + 10 * hour, 8 * hour, 20 * 60, 2 * GameDay + 20 * hour},
        {"half past, to the tick", 0, 0, 90, hour + hour / 2},
        {"a time out of range is the day's last minute", 0, 0, 5000, GameDay / 1440 * 1439},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StartTimeOfDay::TicksAt(c.ticks, c.start, GameDay, c.minutes), c.expected) << c.name;
    // A real day's ticks times a minute count does not overflow.
    EXPECT_EQ(StartTimeOfDay::TicksAt(0, 0, RealDay, 1439), RealDay / 1440 * 1439);
}

TEST(ShippedDayLight, TheIslandsGoFromWarmMorningToBrightNoonOrangeDuskAndADarkMoonlitNight) {
    TestEngine engine;
    playertest::LoadGameScene(engine);
    auto& light = playertest::Find<LightModel>();
    auto& clock = playertest::Find<GameTimeModel>();
    // A new game starts in the morning, and the light follows the clock from the first frames.
    EXPECT_EQ(clock.Hours(), 8u);
    // The tolerance of 0.01 day is about 14 game minutes, which leaves room for what the clock
    // gains while the scene loads.
    EXPECT_NEAR(light.NormalizedTime(), 8.0f / 24, 0.01f);

    // Moves the clock to the hour, lets the light follow for two frames and returns a copy of the
    // look. The copy matters: the render settings are shared, and the next call overwrites them.
    auto at = [&](int hours) {
        engine.Get().GetSystem<StartTimeOfDay>().Request(hours * 60);
        engine.Step(2);
        EXPECT_EQ(clock.Hours(), static_cast<std::uint64_t>(hours));
        struct Look {
            Color fog, ambient;
            float sunIntensity, moon, stars, sunHeight;
        };
        const Vector4 from = Shader::GetGlobalVector("Light_Direction");
        return Look{RenderSettings::FogColor(), RenderSettings::AmbientSkyColor(), Light::Sun()->Intensity(),
                    RenderSettings::Moon().GetFloat("_Alpha"), RenderSettings::Stars().GetFloat("_Alpha"), from.y};
    };
    auto brightness = [](const Color& c) { return c.r + c.g + c.b; };
    // What lights level ground: the sky's ambient and the sun by how high it stands.
    auto groundLight = [&](const auto& look) { return brightness(look.ambient) + 3 * look.sunIntensity * std::max(look.sunHeight, 0.0f); };
    // The calls run from left to right and each moves the same clock. 01:00 lies before the 08:00
    // start, so the night is one after the first day.
    const auto morning = at(8), noon = at(13), dusk = at(20), night = at(1);
    // Morning: warm, the sun low in the east.
    EXPECT_GT(morning.fog.r, morning.fog.b);
    EXPECT_GT(morning.sunHeight, 0.1f);
    // Noon: the brightest, the sun high, a blue haze.
    EXPECT_GT(groundLight(noon), 1.2f * groundLight(morning));
    EXPECT_GT(noon.sunHeight, 0.8f);
    EXPECT_GT(noon.fog.b, noon.fog.r);
    // Dusk: orange, the sun at the horizon, the moon coming out.
    EXPECT_GT(dusk.fog.r, 1.5f * dusk.fog.g);
    EXPECT_GT(dusk.fog.g, dusk.fog.b);
    EXPECT_LT(groundLight(dusk), groundLight(morning));
    EXPECT_GT(dusk.moon, 0);
    // Night: dark blue, no sun, the moon and the stars out.
    EXPECT_LT(groundLight(night), 0.25f * groundLight(noon));
    EXPECT_LT(groundLight(night), groundLight(dusk));
    EXPECT_GT(night.ambient.b, night.ambient.r);
    EXPECT_GT(night.fog.b, night.fog.r);
    // Exactly 0, not merely dim: moon and stars must be the only lights in the sky, and the sun
    // stands below the horizon as well.
    EXPECT_EQ(night.sunIntensity, 0);
    EXPECT_LT(night.sunHeight, 0);
    EXPECT_GT(night.moon, 0.9f);
    EXPECT_GT(night.stars, 0.9f);
    for (const auto& day : {morning, noon}) {
        // Exact zeros again: a faint moon or star left over from blending between night and
        // morning keys would fail here.
        EXPECT_EQ(day.moon, 0);
        EXPECT_EQ(day.stars, 0);
    }
}

TEST(DayLight, WithoutAFrameLoopItSaysSoAndStandsStill) {
    ExpectErrors expected{"LightModel /DayNight: no GameUpdateModel, the light stands still"};
    TestEngine engine;
    engine.EmptyScene();
    // Set before the light is enabled, so the final check catches a write made on enabling as well
    // as one made in the three frames.
    RenderSettings::SetFogColor({0.1f, 0.2f, 0.3f, 1});
    auto* object = GameObject::Create("DayNight");
    object->SetActive(false);
    object->AddComponent<LightModel>()->SetDayCurve(ReadCurve(ConstantCurve()));
    object->SetActive(true);
    engine.Step(3);
    EXPECT_TRUE(Near(RenderSettings::FogColor(), {0.1f, 0.2f, 0.3f, 1}));
}
