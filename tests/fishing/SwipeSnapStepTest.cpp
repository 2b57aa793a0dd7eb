// One frame of the snapping carousel over five cards at 0, 0.25, 0.5, 0.75 and 1, with the
// default speeds and scales: what it selects, how it scales and where it moves the row.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "fishing/journal/SwipeSnapStep.h"

using namespace game;

namespace {

constexpr std::array<float, 5> Positions{0, 0.25f, 0.5f, 0.75f, 1};
constexpr float Spacing = 0.25f;

}  // namespace

TEST(SwipeSnapStep, SelectsScalesAndSnapsByTheTable) {
    struct Case {
        const char* name;
        float value;
        float speed;
        bool dragging;
        int selected;
        float newValue;
        std::array<float, 5> scales;
    };
    // Snapping lerps a tenth of the way to the card within half a spacing of the last position.
    const Case cases[] = {
        {"near card 1", 0.3f, 0, false, 1, 0.3f + (0.25f - 0.3f) * 0.1f, {1, 1.4f, 1.1f, 1, 1}},
        {"between 1 and 2, held by the finger", 0.34f, 0, true, -1, 0.34f, {1, 1.32f, 1.18f, 1, 1}},
        {"half way", 0.375f, 0, false, -1, 0.375f, {1, 1.25f, 1.25f, 1, 1}},
        {"too fast to pick", 0.3f, 6, false, -1, 0.3f + (0.25f - 0.3f) * 0.1f, {1, 1.4f, 1.1f, 1, 1}},
        {"too fast to snap", 0.3f, 11, false, -1, 0.3f, {1, 1.4f, 1.1f, 1, 1}},
        {"dragged", 0.3f, 0, true, 1, 0.3f, {1, 1.4f, 1.1f, 1, 1}},
        {"on the last card", 1, 0, false, 4, 1, {1, 1, 1, 1, 1.5f}},
    };
    for (const Case& c : cases) {
        SwipeSnapState state;
        state.scrollPpos = c.value;
        state.isScrollDraging = c.dragging;
        std::array<float, 5> scales{};
        const SwipeSnapResult result = StepSwipeSnap({}, state, Positions, Spacing, 1.0f, c.value, c.speed, scales);
        EXPECT_EQ(result.selectCard, c.selected) << c.name;
        EXPECT_NEAR(result.scrollValue, c.newValue, 1e-5f) << c.name;
        EXPECT_FLOAT_EQ(state.scrollPpos, result.scrollValue) << c.name;
        // The scales follow the moved position.
        for (std::size_t i = 0; i < scales.size(); ++i) {
            const float offset = std::abs(result.scrollValue - Positions[i]);
            const float expected = offset < Spacing ? 1 + (1 - offset / Spacing) * 0.5f : 1;
            EXPECT_NEAR(scales[i], expected, 1e-5f) << c.name << " card " << i;
            EXPECT_NEAR(scales[i], c.scales[i], 0.02f) << c.name << " card " << i;
        }
    }
}

// Frame after frame at a fixed step the row glides onto the card and selects it.
TEST(SwipeSnapStep, TheRowGlidesOntoTheNearestCardFrameByFrame) {
    SwipeSnapState state;
    float value = 0.45f;
    state.scrollPpos = value;
    std::array<float, 5> scales{};
    int selected = -1;
    for (int frame = 0; frame < 120; ++frame) {
        const SwipeSnapResult result = StepSwipeSnap({}, state, Positions, Spacing, 1.0f, value, 0, scales);
        value = result.scrollValue;
        if (result.selectCard >= 0) selected = result.selectCard;
    }
    EXPECT_NEAR(value, 0.5f, 1e-4f);
    EXPECT_EQ(selected, 2);
    EXPECT_NEAR(scales[2], 1.5f, 1e-3f);
}

// A requested card is reached at once with the default factor (clamped to 1) and held there:
// the automatic move does not end by itself.
TEST(SwipeSnapStep, AnAutomaticMoveJumpsOntoTheCardAndHoldsItUntilADrag) {
    SwipeSnapState state;
    state.automove = true;
    state.automoveCardId = 3;
    std::array<float, 5> scales{};
    SwipeSnapResult result = StepSwipeSnap({}, state, Positions, Spacing, 1.0f, 0.1f, 0, scales);
    EXPECT_FLOAT_EQ(result.scrollValue, 0.75f);
    EXPECT_EQ(result.selectCard, 3);
    // Pushed off by a fast fling, it is pulled back while the move holds.
    result = StepSwipeSnap({}, state, Positions, Spacing, 1.0f, 0.9f, 50, scales);
    EXPECT_FLOAT_EQ(result.scrollValue, 0.75f);
    EXPECT_TRUE(state.automove);
}

// The debug panel's swipe test grows cards over 1.2 spacings instead of one.
TEST(SwipeSnapStep, TheGrowthReachesAsFarAsTheRadiusSays) {
    struct Case {
        float radius;
        float offset;  // from card 2, in spacings
        float scale;
    };
    for (const Case c : {Case{1.0f, 1.1f, 1.0f}, Case{1.2f, 1.1f, 1 + (1 - 1.1f / 1.2f) * 0.5f}, Case{1.2f, 0.6f, 1.25f},
                         Case{1.0f, 0.5f, 1.25f}}) {
        SwipeSnapState state;
        state.isScrollDraging = true;
        const float value = 0.5f + c.offset * Spacing;
        std::array<float, 5> scales{};
        StepSwipeSnap({}, state, Positions, Spacing, c.radius, value, 0, scales);
        EXPECT_NEAR(scales[2], c.scale, 1e-4f) << "radius " << c.radius << " offset " << c.offset;
    }
}
