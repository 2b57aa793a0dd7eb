// The float's flight, bite and drag, and the line's shape and bends, on the equipped rod.
#include <gtest/gtest.h>

#include <cmath>

#include "core/audio/AudioSystem.h"
#include "fishing/rod/FishingLineCurve.h"
#include "tests/fishing/RodScene.h"

using namespace fishing_test;

namespace {

// Rejects both infinities and NaN, which is what normalizing a zero-length vector tends to give.
bool Finite(const glm::vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// Distance of p from the straight line through a and b.
float OffPath(const glm::vec3& p, const glm::vec3& a, const glm::vec3& b) {
    // The points a and b must differ, since their difference is normalized.
    const glm::vec3 ab = glm::normalize(b - a);
    const glm::vec3 ap = p - a;
    // Takes away the part of ap that runs along the line and measures what is left. For a at the
    // origin, b at (0, 0, 8) and p at (0, 1, 4), the part along is 4 and the distance is 1. The
    // line counts as endless, not as a segment.
    return glm::length(ap - ab * glm::dot(ap, ab));
}

Transform& Visual(const RodScene& scene) { return scene.Float().VisualObject()->GetTransform(); }

}  // namespace

TEST(FishingFloat, TheFlightArcsFromTheRodToTheFishingPointIn09Seconds) {
    TestEngine engine;
    RodScene scene(engine);
    // The point lies 1.8 lower than the start, so z moves by the square root of 81 - 3.24, about
    // 8.82, to make the whole distance 9.
    const glm::vec3 start(30, 3, 22), point(30, 1.2f, 22 + std::sqrt(81 - 1.8f * 1.8f));  // 9 units apart
    ASSERT_NEAR(glm::distance(start, point), 9.0f, 0.01f);
    scene.Fishing().SetFishingPoint(point);
    scene.Fishing().ThrowShowLine(start);
    ASSERT_TRUE(scene.Float().VisualObject()->ActiveSelf());

    float highest = 0;
    int frames = 0;
    // The cap of 120 frames, 2 s, makes a float that never arrives fail the time check instead of
    // looping forever.
    while (glm::distance(Visual(scene).Position(), point) > 1e-4f && frames < 120) {
        engine.Step(1);
        ++frames;
        highest = std::max(highest, OffPath(Visual(scene).Position(), start, point));
    }
    // Frames are 1/60 s long, so 0.9 s is 54 of them. The tolerance allows one frame and a half.
    EXPECT_NEAR(frames / 60.0f, FishingFloat::FlightTime, 1.5f / 60);
    // The middle control point is 3 units up; the curve reaches half of that.
    EXPECT_NEAR(highest, 1.5f * std::cos(std::asin(1.8f / 9)), 0.02f);
}

TEST(FishingFloat, LandingSplashesSoundsAndRisesFromTheDive) {
    TestEngine engine;
    RodScene scene(engine);
    // A wait of 100 s keeps a bite from pulling the float under during the checks on its rise.
    scene.SetBiteWait(100);
    std::vector<AudioID> played;
    // Subscribed before the cast, because the splash is played during it.
    scene.bag.Add(AudioSystem::Instance()->OnPlayed, [&](AudioID id) { played.push_back(id); });
    scene.Cast();
    EXPECT_TRUE(scene.Float().StartFishingEffect()->ActiveSelf());
    EXPECT_EQ(played, std::vector<AudioID>{AudioID::WaterSplash});
    // It hangs under the moving rod, so its world position is exact only to rounding.
    EXPECT_LT(glm::distance(scene.Float().GetTransform().Position(), scene.Fishing().fishingPoint()), 1e-4f);
    // The dive is a negative local height, with 0 meaning afloat.
    const float dive = scene.Float().DivePosition().y;
    EXPECT_NEAR(Visual(scene).LocalPosition().y, dive, 0.02f) << "it lands under water";
    // 90 frames are 1.5 s, half of the 3 s rise, so the float must be strictly between the two
    // heights.
    engine.Step(90);
    const float halfway = Visual(scene).LocalPosition().y;
    EXPECT_GT(halfway, dive);
    EXPECT_LT(halfway, 0.0f);
    engine.Step(100);
    EXPECT_NEAR(Visual(scene).LocalPosition().y, 0.0f, 1e-4f) << "afloat after 3 s";

    // A bite pulls it under within 0.3 s; the release brings it back up.
    scene.Fishing().Biting(true);
    // 20 frames are 0.33 s, just over the 0.3 s the dive may take.
    engine.Step(20);
    EXPECT_NEAR(Visual(scene).LocalPosition().y, dive, 1e-4f);
    scene.Fishing().Biting(false);
    engine.Step(200);
    EXPECT_NEAR(Visual(scene).LocalPosition().y, 0.0f, 1e-4f);
}

TEST(FishingFloat, AFailedHookHidesTheFloatAndTheLineAtOnce) {
    TestEngine engine;
    RodScene scene(engine);
    scene.Fishing().ThrowShowLine(Vector3(30, 3, 22));
    scene.Cast();
    engine.Step(5);
    ASSERT_TRUE(scene.Float().VisualObject()->ActiveSelf());
    ASSERT_TRUE(scene.Line().IsShown());
    // No frame runs between this call and the checks, so the hiding has to happen inside the call
    // itself.
    scene.Fishing().HookResult(false);
    EXPECT_FALSE(scene.Float().VisualObject()->ActiveSelf());
    EXPECT_FALSE(scene.Line().IsShown());
    EXPECT_FALSE(scene.Float().DragEffect()->ActiveSelf());
}

TEST(FishingFloat, DuringThePullTheDragWandersRoundTheFishingPoint) {
    TestEngine engine;
    RodScene scene(engine);
    // Both outcomes are blocked so that the pull lasts through all 240 frames. Either one could
    // otherwise end it and take the drag away.
    Model<FishingDifficultyModel>().SetImpossibleToLose(true);
    Model<FishingDifficultyModel>().SetImpossibleToWin(true);
    scene.Hook();
    ASSERT_EQ(scene.State(), FishingState::pulling);
    EXPECT_FALSE(scene.Float().VisualObject()->ActiveSelf()) << "the float gives way to the drag";
    EXPECT_FALSE(scene.Float().DragEffect()->ActiveSelf()) << "one frame later";
    engine.Step(1);
    ASSERT_TRUE(scene.Float().DragEffect()->ActiveSelf());
    ASSERT_EQ(scene.Float().FishHealthPivot(), &scene.Float().DragEffect()->GetTransform());

    const glm::vec3 point = scene.Fishing().fishingPoint();
    float furthest = 0;
    glm::vec3 first = scene.Float().FishHealthPivot()->Position();
    bool moved = false;
    for (int frame = 0; frame < 240; ++frame) {
        ASSERT_EQ(scene.State(), FishingState::pulling);
        engine.Step(1);
        const glm::vec3 at = scene.Float().FishHealthPivot()->Position();
        EXPECT_NEAR(at.y, point.y, 0.2f) << "on the water, give or take the float's dive";
        // The larger of the x and z offsets is kept, so the limit of 1 describes a square round
        // the point, not a circle.
        furthest = std::max({furthest, std::abs(at.x - point.x), std::abs(at.z - point.z)});
        moved = moved || glm::distance(at, first) > 0.2f;
        EXPECT_LT(glm::distance(at, scene.Line().Renderer()->Positions().back()), 0.3f) << "the line follows it";
    }
    // A drag that never left its place would pass the distance limit too, so real movement is
    // required as well.
    EXPECT_TRUE(moved);
    EXPECT_LE(furthest, 1.0f + 1e-4f);

    scene.Fishing().FailEscape();
    engine.Step(1);
    EXPECT_FALSE(scene.Float().DragEffect()->ActiveSelf());
}

TEST(FishingLineCurve, BendsStraightUpAndDown) {
    const glm::vec3 rod(0, 2, 0), floatPoint(0, 0, 8);
    // About 8.25 here. The handles at both ends scale with this length.
    const float m = glm::distance(rod, floatPoint);
    const glm::vec3 along = (floatPoint - rod) / m;
    struct Case {
        // Positive bends lean toward down and negative ones toward up. From 1 in size the
        // direction is fully vertical, so -1.2 and -1 expect the same result.
        float bend;
        glm::vec3 rodTangent, floatTangent;  // expected directions from each end
    };
    const glm::vec3 down(0, -1, 0);
    const Case cases[] = {
        {0.0f, along, -along},                                // straight
        // After the landing: each end's direction (as long as the line) leans 0.6 toward down.
        {0.6f, glm::normalize(0.4f * (floatPoint - rod) + 0.6f * down), glm::normalize(0.4f * (rod - floatPoint) + 0.6f * down)},
        {-1.2f, glm::vec3(0, 1, 0), glm::vec3(0, 1, 0)},       // the throw: both ends straight up
        {-1.0f, glm::vec3(0, 1, 0), glm::vec3(0, 1, 0)},
        {2.0f, glm::vec3(0, -1, 0), glm::vec3(0, -1, 0)},
    };
    for (const Case& c : cases) {
        FishingLineCurve curve;
        std::vector<glm::vec3> points;
        curve.Build(rod, floatPoint, c.bend, 0.45f, 15, points);
        // 15 segments give 16 points, and the float's position is added once more as the 17th.
        ASSERT_EQ(points.size(), 17u) << c.bend;
        EXPECT_EQ(points.front(), rod) << c.bend;
        // The last computed point may be off by rounding; the added one must equal the float's
        // position exactly.
        EXPECT_LT(glm::distance(points[15], floatPoint), 1e-5f) << c.bend;
        EXPECT_EQ(points[16], floatPoint) << c.bend;
        // Each handle sits 0.45 of the line's length from its end, about 3.7 units here, in the
        // expected direction.
        EXPECT_LT(glm::distance(curve.tangentRod, rod + c.rodTangent * m * 0.45f), 1e-4f) << c.bend;
        EXPECT_LT(glm::distance(curve.tangentFloat, floatPoint + c.floatTangent * m * 0.45f), 1e-4f) << c.bend;
        if (c.bend == 0) {
            for (const auto& p : points) EXPECT_LT(OffPath(p, rod, floatPoint), 1e-4f) << "a straight line";
        }
    }
    FishingLineCurve sagging;
    std::vector<glm::vec3> points;
    sagging.Build(rod, floatPoint, 0.6f, 0.45f, 15, points);
    // With the rod at height 2 and the float at 0, the straight line's middle is at 1. The margin
    // of 0.1 keeps rounding from passing as a sag.
    EXPECT_LT(points[8].y, 1.0f - 0.1f) << "it sags below the straight line's middle";
}

// Both kinds of case leave a zero vector where a direction is needed. With a length of 1 and a
// bend of 0.5 toward down, half of (0, 1, 0) and half of (0, -1, 0) cancel out at the rod's end.
TEST(FishingLineCurve, ALineOfNoLengthOrACancelledBendStaysFinite) {
    struct Case {
        const char* name;
        glm::vec3 rod, floatPoint;
        float bend;
    };
    const Case cases[] = {
        {"rod and float at one point", {1, 2, 3}, {1, 2, 3}, 0.6f},
        {"no length, no bend", {1, 2, 3}, {1, 2, 3}, 0.0f},
        {"float 1 above the rod, half bent down", {0, 0, 0}, {0, 1, 0}, 0.5f},
        {"float 1 below the rod, half bent up", {0, 1, 0}, {0, 0, 0}, -0.5f},
    };
    for (const Case& c : cases) {
        FishingLineCurve curve;
        std::vector<glm::vec3> points;
        curve.Build(c.rod, c.floatPoint, c.bend, 0.45f, 15, points);
        EXPECT_TRUE(Finite(curve.tangentRod) && Finite(curve.tangentFloat)) << c.name;
        for (const auto& p : points) EXPECT_TRUE(Finite(p)) << c.name;
        EXPECT_EQ(points.back(), c.floatPoint) << c.name;
    }
    FishingLineCurve curve;
    std::vector<glm::vec3> points;
    // With 0 segments there is nothing to divide the curve into, and the result must still hold
    // both ends.
    curve.Build({0, 0, 0}, {0, 0, 1}, 0, 0.45f, 0, points);
    EXPECT_EQ(points.size(), 2u) << "no segments: rod and float only";
}

TEST(FishingLine, TheBendArcsUpOverTheThrowSagsOnLandingAndPullsTautOnTheHook) {
    TestEngine engine;
    RodScene scene(engine);
    scene.SetBiteWait(100);
    FishingLine& line = scene.Line();
    ASSERT_FALSE(line.IsShown());
    scene.Fishing().SetFishingPoint(Vector3(30, 1.2f, 30));
    scene.Fishing().ThrowShowLine(Vector3(30, 3, 22));
    EXPECT_TRUE(line.IsShown());
    EXPECT_NEAR(line.tanglePower(), -1.2f, 0.05f);
    // 91 frames are one more than the 1.5 s of the throw, so the bend has finished easing from
    // -1.2 to 0.
    engine.Step(91);  // throwTime 1.5 s
    EXPECT_NEAR(line.tanglePower(), 0.0f, 1e-4f);

    scene.Cast();
    // 79 frames are 1.32 s, just past the drop time.
    engine.Step(79);  // dropTime 1.3 s
    EXPECT_NEAR(line.tanglePower(), 0.6f, 1e-4f);
    EXPECT_EQ(line.Renderer()->PositionCount(), 17);

    scene.Fishing().HookResult(true);
    // The hook sets the bend to 0 in the call, with no easing, so the comparison is exact. The
    // points follow only with the next frame, hence the step before they are read.
    EXPECT_EQ(line.tanglePower(), 0.0f);
    engine.Step(1);
    EXPECT_LT(OffPath(line.Renderer()->Positions()[8], line.Renderer()->Positions().front(),
                      line.Renderer()->Positions().back()), 1e-3f) << "taut";
    scene.Fishing().FisingSuccessful(1);
    EXPECT_FALSE(line.IsShown());
}

TEST(FishingLine, ItIsRebuiltOnlyWhenTheTipTheFloatOrTheBendMoves) {
    TestEngine engine;
    RodScene scene(engine);
    scene.SetBiteWait(100);
    FishingLine& line = scene.Line();
    // A playing animation would move the rod tip and force rebuilds, which would hide whether the
    // line rests when nothing changes.
    scene.RodAnimator().SetSpeed(0);  // the rod holds still
    scene.Cast();
    // 200 frames are 3.33 s, longer than both the 1.3 s drop and the 3 s rise.
    engine.Step(200);  // the bend and the float's rise are over
    // Later counts are compared with this one, since the number of rebuilds up to here doesn't
    // matter.
    const auto settled = line.RebuildCount();
    engine.Step(30);
    EXPECT_EQ(line.RebuildCount(), settled) << "nothing moved";

    scene.Fishing().Pull(true);  // the bend goes to 0
    engine.Step(1);
    // Exactly one rebuild: the bend jumps to 0 in one go instead of easing there over several
    // frames.
    EXPECT_EQ(line.RebuildCount(), settled + 1);
    Model<FPManager>().GetTransform().Translate(Vector3(0.2f, 0, 0));  // the rod tip moves
    engine.Step(1);
    EXPECT_EQ(line.RebuildCount(), settled + 2);
    // After a single move the line must come to rest again, so ten more frames add no rebuild.
    engine.Step(10);
    EXPECT_EQ(line.RebuildCount(), settled + 2);
    EXPECT_EQ(line.Renderer()->Positions().front(), line.RodTipPosition());
}
