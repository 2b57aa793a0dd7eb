// The player's zone on the shipped islands, whose zone volumes touch: it is the zone whose
// volume holds the player's position, so a step over a border and back gives the first zone
// back, however far the capsule reached into the other one.
#include <gtest/gtest.h>

#include <string>

#include "engine/physics/Physics.h"
#include "inventory/zones/ZonesModel.h"
#include "tests/world/IslandsTestScene.h"

using namespace game;
using namespace islandstest;
using playertest::PlayerPosition;

namespace {

struct Border {
    ZoneID from;
    ZoneID to;
    Vector3 onBorder;  // a point of the shared face, at the player's feet
    Vector3 across;    // unit step from `from` into `to`
};

// The player walks in short steps, one a frame, as the character would.
void WalkTo(TestEngine& engine, const Vector3& from, const Vector3& to) {
    constexpr float stride = 0.1f;
    const float length = glm::length(to - from);
    const int steps = static_cast<int>(std::ceil(length / stride));
    for (int i = 1; i <= steps; ++i) {
        Hub().GetTransform().SetPosition(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
        Physics::SyncTransforms();
        engine.Step(1);
    }
    engine.Step(2);
}

}  // namespace

const Border TouchingBorders[] = {
    {ZoneID::PirateCamp, ZoneID::SandyBeach, {46, 2.05f, 30}, {1, 0, 0}},
    {ZoneID::PirateCamp, ZoneID::Boat, {30, 2.05f, 13}, {0, 0, -1}},
    {ZoneID::PirateCamp, ZoneID::Rocks, {24, 2.05f, 46}, {0, 0, 1}},
    {ZoneID::PirateCamp, ZoneID::Lake, {38, 2.05f, 46}, {0, 0, 1}},
    {ZoneID::Rocks, ZoneID::Lake, {34, 2.05f, 60}, {1, 0, 0}},
    {ZoneID::SandyBeach, ZoneID::Lake, {55, 2.05f, 46}, {0, 0, 1}},
};

// One case per border, so the borders are walked side by side.
class EachTouchingBorder : public ::testing::TestWithParam<Border> {};

INSTANTIATE_TEST_SUITE_P(ZoneBorders, EachTouchingBorder, ::testing::ValuesIn(TouchingBorders),
                         [](const ::testing::TestParamInfo<Border>& info) {
                             return std::string(EnumName(info.param.from)) + "To" + std::string(EnumName(info.param.to));
                         });

TEST_P(EachTouchingBorder, TheZoneStaysRightAfterAStepAcrossAndBack) {
    const Border& border = GetParam();
    // How far the player reaches into the next zone before turning back, and how far back.
    struct Steps {
        float into;
        float back;
    };
    const Steps steps[] = {{0.2f, 1.0f}, {0.6f, 4.0f}, {3.0f, 4.0f}};
    for (const Steps& step : steps) {
        const std::string name = std::string(EnumName(border.from)) + " to " + std::string(EnumName(border.to)) + ", " +
                                 std::to_string(step.into) + " in and " + std::to_string(step.back) + " back";
        TestEngine engine;
        playertest::LoadGameScene(engine);
        auto& zone = Find<ZoneModel>();
        const Vector3 start = border.onBorder - border.across * 2.0f;
        WalkTo(engine, PlayerPosition(), start);
        ASSERT_EQ(zone.PlayerZone(), border.from) << name << ": at the start";

        // A capsule touching the next volume does not make it the player's zone yet.
        WalkTo(engine, start, border.onBorder - border.across * 0.2f);
        EXPECT_EQ(zone.PlayerZone(), border.from) << name << ": the capsule only touches the next zone";

        WalkTo(engine, PlayerPosition(), border.onBorder + border.across * step.into);
        EXPECT_EQ(zone.PlayerZone(), border.to) << name << ": across";
        WalkTo(engine, PlayerPosition(), border.onBorder - border.across * step.back);
        EXPECT_EQ(zone.PlayerZone(), border.from) << name << ": back";
    }
}
