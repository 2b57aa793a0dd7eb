// The glyph atlas bakes from the shipped font and the system's Hangul font; no GL needed.
#include <gtest/gtest.h>

#include "engine/window/GlyphAtlas.h"

using namespace engine;

TEST(WindowGlyphAtlas, BakesLatinCyrillicGreekAndHangul) {
    GlyphAtlas atlas;
    ASSERT_TRUE(atlas.Load(FG_DATA_DIR));
    for (char32_t codepoint : {U'A', U'é', U'Я', U'Ω', U'한', U'글'}) {
        SCOPED_TRACE(static_cast<std::uint32_t>(codepoint));
        const GlyphAtlas::Glyph& glyph = atlas.Get(codepoint);
        EXPECT_TRUE(glyph.visible);
        EXPECT_LT(glyph.u0, glyph.u1);
        EXPECT_LT(glyph.v0, glyph.v1);
        EXPECT_LT(glyph.y0, 0);  // rises above the baseline
        EXPECT_GT(atlas.Advance(codepoint, 32), 5);
    }
    // A space advances but draws nothing; a code point no font has draws nothing either.
    EXPECT_FALSE(atlas.Get(U' ').visible);
    EXPECT_GT(atlas.Advance(U' ', 32), 3);
    EXPECT_FALSE(atlas.Get(U'\U0001F9FF').visible);
    // Advances scale with the size.
    EXPECT_NEAR(atlas.Advance(U'W', 64), 2 * atlas.Advance(U'W', 32), 0.01f);
}

TEST(WindowGlyphAtlas, NoFontMeansNoTextRatherThanACrash) {
    GlyphAtlas atlas;
    // A data folder without fonts still finds the system's copies; a broken path alone must not throw.
    EXPECT_NO_THROW(atlas.Load("/nonexistent-folder"));
    EXPECT_NO_THROW(atlas.Get(U'A'));
}
