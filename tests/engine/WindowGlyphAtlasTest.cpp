// The glyph atlas bakes from the shipped font and the system's Hangul font; no GL needed.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/app/Log.h"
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

TEST(WindowGlyphAtlas, ADamagedFontIsRefusedWithALineAndTheNextFontServes) {
    std::ifstream in(std::filesystem::path(FG_DATA_DIR) / "fonts" / "DejaVuSans.ttf", std::ios::binary);
    const std::vector<unsigned char> font((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string why;
    ASSERT_TRUE(GlyphAtlas::FontChecksOut(font, why)) << why;
    auto put32 = [](std::vector<unsigned char>& bytes, std::size_t at, std::uint32_t value) {
        for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<unsigned char>(value >> (24 - 8 * i));
    };
    std::vector<std::vector<unsigned char>> damaged;
    damaged.emplace_back(font.begin(), font.begin() + 100);  // torn
    damaged.push_back(font);
    put32(damaged.back(), 12 + 8, 0xFFFFFF00u);  // the first table far outside the file
    damaged.push_back(font);
    damaged.back()[4] = 0xFF;  // a table directory longer than the file allows
    damaged.back()[5] = 0xFF;
    for (std::size_t i = 0; i < damaged.size(); ++i) {
        why.clear();
        EXPECT_FALSE(GlyphAtlas::FontChecksOut(damaged[i], why)) << i;
        EXPECT_FALSE(why.empty()) << i;
    }
    // In the data folder, the damaged font is refused and the system's copy serves instead.
    const auto root = std::filesystem::temp_directory_path() / ("fishing-game-font-" + std::to_string(::getpid()));
    std::filesystem::create_directories(root / "fonts");
    std::ofstream(root / "fonts" / "DejaVuSans.ttf", std::ios::binary)
        .write(reinterpret_cast<const char*>(damaged[1].data()), static_cast<std::streamsize>(damaged[1].size()));
    LogCapture log;
    GlyphAtlas atlas;
    const bool loaded = atlas.Load(root);
    std::filesystem::remove_all(root);
    EXPECT_TRUE(log.Contains("lies outside the file"));
    EXPECT_EQ(loaded, std::filesystem::exists("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"));
}

// A sign's line drawn from the baked glyphs: ink within the line's box, wider for more text,
// in every script the texts use.
TEST(WindowGlyphAtlas, PaintsALineOfTextFromTheBakedGlyphs) {
    GlyphAtlas atlas;
    ASSERT_TRUE(atlas.Load(FG_DATA_DIR));
    for (const char* text : {"Sandy Beach", "Песчаный пляж", "Βράχια", "모래 해변"}) {
        SCOPED_TRACE(text);
        const TextPainter::Mask mask = atlas.PaintLine(text, 60);
        ASSERT_EQ(mask.coverage.size(), static_cast<std::size_t>(mask.width * mask.height));
        int ink = 0, top = mask.height, bottom = 0;
        for (int y = 0; y < mask.height; ++y)
            for (int x = 0; x < mask.width; ++x)
                if (mask.At(x, y) > 128) ++ink, top = std::min(top, y), bottom = std::max(bottom, y);
        EXPECT_GT(ink, 400);
        EXPECT_GT(bottom - top, 30) << "glyphs about the size asked for";
        EXPECT_LT(bottom - top, 72);
    }
    EXPECT_GT(atlas.PaintLine("Sandy Beach", 60).width, atlas.PaintLine("Sandy", 60).width + 100);
    // Twice the size: about twice as wide.
    EXPECT_NEAR(atlas.PaintLine("Rocks", 80).width, 2 * atlas.PaintLine("Rocks", 40).width, 6);
}

// Once the shipped texts are baked the font files' bytes go; what was baked keeps its glyphs and
// advances, and a character never seen before (Korean included) reads the files again to bake.
TEST(WindowGlyphAtlas, ReleasedFontsKeepTheirGlyphsAndAreReadAgainForANewCharacter) {
    GlyphAtlas atlas;
    ASSERT_TRUE(atlas.Load(FG_DATA_DIR));
    atlas.Bake({U'A', U'W', U'한'});
    const float advanceW = atlas.Advance(U'W', 32), advanceHan = atlas.Advance(U'한', 32);
    const GlyphAtlas::Glyph bakedW = atlas.Get(U'W');
    ASSERT_GT(atlas.HeldFontBytes(), 1'000'000u) << "the Latin and the Hangul font";

    atlas.ReleaseFonts();
    EXPECT_EQ(atlas.HeldFontBytes(), 0u);
    EXPECT_EQ(atlas.Advance(U'W', 32), advanceW);
    EXPECT_EQ(atlas.Advance(U'한', 32), advanceHan);
    EXPECT_EQ(atlas.Get(U'W').u0, bakedW.u0);
    EXPECT_EQ(atlas.HeldFontBytes(), 0u) << "what was baked needs no font";

    for (char32_t codepoint : {U'Ж', U'글'}) {
        SCOPED_TRACE(static_cast<std::uint32_t>(codepoint));
        atlas.ReleaseFonts();
        const GlyphAtlas::Glyph& glyph = atlas.Get(codepoint);
        EXPECT_TRUE(glyph.visible);
        EXPECT_GT(atlas.Advance(codepoint, 32), 10);
        EXPECT_GT(atlas.HeldFontBytes(), 0u);
    }
    // A code point no font has is looked up once, not on every frame that draws it.
    atlas.Get(U'\U0001F9FF');
    atlas.ReleaseFonts();
    EXPECT_FALSE(atlas.Get(U'\U0001F9FF').visible);
    EXPECT_GT(atlas.Advance(U'\U0001F9FF', 32), 0);
    EXPECT_EQ(atlas.HeldFontBytes(), 0u);
}

// The atlas starts short. After baking it keeps room for characters met later (a glyph that
// makes it grow sends the whole texture again); a glyph alone grows it only when it must.
TEST(WindowGlyphAtlas, BakingLeavesRoomBelowTheLastGlyph) {
    GlyphAtlas atlas;
    ASSERT_TRUE(atlas.Load(FG_DATA_DIR));
    EXPECT_EQ(atlas.Height(), GlyphAtlas::kFirstHeight);
    EXPECT_EQ(atlas.Level(0).size(), static_cast<std::size_t>(GlyphAtlas::Width()) * GlyphAtlas::kFirstHeight);
    for (char32_t c = 0x21; c < 0x2000 && atlas.Height() - atlas.UsedRows() >= GlyphAtlas::kFreeRowsAfterBake; ++c) atlas.Get(c);
    const int height = atlas.Height();
    ASSERT_LT(height - atlas.UsedRows(), GlyphAtlas::kFreeRowsAfterBake);
    ASSERT_LE(atlas.UsedRows(), height);
    atlas.Bake({U'A'});
    EXPECT_EQ(atlas.Height(), 2 * height);
    EXPECT_GE(atlas.Height() - atlas.UsedRows(), GlyphAtlas::kFreeRowsAfterBake);
}
