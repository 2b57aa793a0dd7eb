// Round shapes far away go round in fewer steps: the level chosen keeps every flat side within
// half a pixel of the true outline, a near shape keeps all its steps, and a far one, drawn on
// its own or merged with what stands still, sends a fraction of the triangles.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

#include "engine/render/Camera.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/SceneManager.h"
#include "engine/window/GameWindow.h"
#include "engine/window/PrimitiveMesh.h"
#include "engine/window/StaticBatches.h"
#include "engine/window/WorldRenderer.h"
#include "tests/support/TestEngine.h"

using namespace engine;

namespace {

float ChordGap(float radiusPixels, int segments) {
    return radiusPixels * (1 - std::cos(3.14159265f / static_cast<float>(segments)));
}

TEST(RoundShapeLevel, TheFewestStepsWhoseSidesStayWithinHalfAPixel) {
    struct Case {
        float radiusPixels;
        int segments;
    };
    const Case cases[] = {
        {2000, 24}, {60, 24}, {50, 24}, {14, 12}, {10, 12}, {6, 8}, {1, 8}, {0, 8},
    };
    for (const Case& c : cases) {
        const int level = RoundShapeLevel(c.radiusPixels);
        ASSERT_GE(level, 0);
        ASSERT_LT(level, static_cast<int>(kRoundShapeLevels.size()));
        const int segments = kRoundShapeLevels[static_cast<std::size_t>(level)];
        EXPECT_EQ(segments, c.segments) << c.radiusPixels << " px";
        if (level > 0) {
            EXPECT_LE(ChordGap(c.radiusPixels, segments), 0.5f) << c.radiusPixels << " px";
        }
        // Nothing coarser would have done.
        if (level + 1 < static_cast<int>(kRoundShapeLevels.size())) {
            EXPECT_GT(ChordGap(c.radiusPixels, kRoundShapeLevels[static_cast<std::size_t>(level) + 1]), 0.5f) << c.radiusPixels;
        }
    }
    EXPECT_EQ(RoundShapeLevel(std::numeric_limits<float>::quiet_NaN()), 0) << "an unknown size keeps every step";
}

TEST(RoundShapeLevel, FewerStepsAreFewerTrianglesOfTheSameSize) {
    for (PrimitiveShape shape : {PrimitiveShape::Sphere, PrimitiveShape::Cylinder, PrimitiveShape::Capsule}) {
        const PrimitiveMesh full = PrimitiveMesh::Build(shape);
        const PrimitiveMesh coarse = PrimitiveMesh::Build(shape, kRoundShapeLevels.back());
        EXPECT_LT(coarse.indices.size() * 2, full.indices.size()) << static_cast<int>(shape);
        EXPECT_FLOAT_EQ(coarse.boundsRadius, full.boundsRadius);
        float farthest = 0;
        for (const auto& v : coarse.vertices) farthest = std::max(farthest, glm::length(v.position));
        EXPECT_LE(farthest, full.boundsRadius + 1e-5f) << "the coarse shape lies within the same bounds";
    }
    // A box has no steps round: the same at any count.
    EXPECT_EQ(PrimitiveMesh::Build(PrimitiveShape::Box, 8).indices.size(), PrimitiveMesh::Build(PrimitiveShape::Box).indices.size());
}

class WindowRoundShapeLevels : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        WindowSettings settings;
        settings.width = 320;
        settings.height = 180;
        std::string error;
        ASSERT_TRUE(window.Open(settings, error)) << error;
    }
    // The triangles sent for one sphere of radius 0.5 `distance` in front of the camera, after
    // enough frames for a still one to be merged.
    int TrianglesOfASphereAt(float distance) {
        const std::string scene = R"({"objects": [
          {"name": "Camera", "components": [{"type": "Camera", "_clearFlags": "SolidColor", "_fieldOfView": 60}]},
          {"name": "Ball", "transform": {"position": [0, 0, )" + std::to_string(distance) + R"(]},
           "components": [{"type": "MeshRenderer", "_shape": "Sphere", "_material": {"_color": [1, 0, 0, 1]}}]}]})";
        SceneManager::RegisterScene("Ball", Json::parse(scene));
        SceneManager::LoadScene("Ball");
        const bool merged = GetParam();
        for (int frame = 0; frame < (merged ? StaticBatches::kSteadyFrames + 3 : 1); ++frame) {
            engine.Step();
            window.Render();
        }
        const WorldRenderer::Stats& stats = window.World().LastStats();
        EXPECT_EQ(stats.batched, merged ? 1 : 0);
        return stats.meshTriangles;
    }
    TestEngine engine;
    GameWindow window;
};

TEST_P(WindowRoundShapeLevels, ANearSphereKeepsEveryStepAFarOneSendsAFraction) {
    const int full = static_cast<int>(PrimitiveMesh::Build(PrimitiveShape::Sphere).indices.size() / 3);
    // 180 pixels high under 60 degrees: radius 0.5 at 2 is some 40 pixels, at 40 about 2.
    EXPECT_EQ(TrianglesOfASphereAt(2), full);
    const int far = TrianglesOfASphereAt(40);
    EXPECT_GT(far, 0);
    EXPECT_LE(far * 4, full);
}

INSTANTIATE_TEST_SUITE_P(OneByOneAndMerged, WindowRoundShapeLevels, ::testing::Bool(),
                         [](const auto& info) { return info.param ? std::string("Merged") : std::string("OneByOne"); });

}  // namespace
