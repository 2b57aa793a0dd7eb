// A glyph added after the atlas is on the GPU sends only its own region, and the texture then
// holds what the whole atlas uploaded with mipmaps made by the driver would hold; the atlas
// grows when it must and says when it cannot.
#include <gtest/gtest.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/Log.h"
#include "engine/window/GameWindow.h"
#include "engine/window/GlyphAtlas.h"
#include "tests/support/TestEngine.h"

using namespace engine;

namespace {

// One mipmap level of a red texture, read back through a framebuffer (as OpenGL ES can).
std::vector<unsigned char> ReadLevel(GLuint texture, int level, int width, int height) {
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, level);
    std::vector<unsigned char> rgba(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDeleteFramebuffers(1, &framebuffer);
    std::vector<unsigned char> red(rgba.size() / 4);
    for (std::size_t i = 0; i < red.size(); ++i) red[i] = rgba[i * 4];
    return red;
}

// The largest difference between two levels, and how many texels differ at all.
std::pair<int, std::size_t> Compare(const std::vector<unsigned char>& a, const std::vector<unsigned char>& b) {
    int largest = 0;
    std::size_t differing = 0;
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) {
        const int difference = std::abs(a[i] - b[i]);
        largest = std::max(largest, difference);
        differing += difference != 0;
    }
    return {largest, differing};
}

// Every level the texture holds matches the atlas's own copy, and lies within two steps of
// the same level-0 coverage sent whole with mipmaps made by the driver.
void ExpectTextureHoldsTheAtlas(GlyphAtlas& atlas, GLuint texture) {
    GLuint reference = 0;
    glGenTextures(1, &reference);
    glBindTexture(GL_TEXTURE_2D, reference);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, GlyphAtlas::Width(), atlas.Height(), 0, GL_RED, GL_UNSIGNED_BYTE, atlas.Level(0).data());
    glGenerateMipmap(GL_TEXTURE_2D);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    ASSERT_EQ(atlas.LevelWidth(atlas.LevelCount() - 1) * atlas.LevelHeight(atlas.LevelCount() - 1), 1);
    for (int level = 0; level < atlas.LevelCount(); ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        const int width = atlas.LevelWidth(level), height = atlas.LevelHeight(level);
        ASSERT_EQ(atlas.Level(level).size(), static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
        const std::vector<unsigned char> held = ReadLevel(texture, level, width, height);
        EXPECT_EQ(Compare(held, atlas.Level(level)).second, 0u);
        // Each level rounds its own way, from a level already rounded: within two steps of the
        // driver's, and a step more every three levels down.
        EXPECT_LE(Compare(held, ReadLevel(reference, level, width, height)).first, 2 + level / 3);
    }
    glDeleteTextures(1, &reference);
}

// The coverage a glyph's rectangle covers in level 0, found through its texture coordinates.
std::vector<unsigned char> CoverageOf(const GlyphAtlas& atlas, const GlyphAtlas::Glyph& glyph) {
    const int x0 = static_cast<int>(std::lround(glyph.u0 * GlyphAtlas::Width()));
    const int x1 = static_cast<int>(std::lround(glyph.u1 * GlyphAtlas::Width()));
    const int y0 = static_cast<int>(std::lround(glyph.v0 * static_cast<float>(atlas.Height())));
    const int y1 = static_cast<int>(std::lround(glyph.v1 * static_cast<float>(atlas.Height())));
    std::vector<unsigned char> coverage;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) coverage.push_back(atlas.Level(0)[static_cast<std::size_t>(y) * GlyphAtlas::Width() + static_cast<std::size_t>(x)]);
    return coverage;
}

std::unique_ptr<GameWindow> OpenSmallWindow() {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    auto window = std::make_unique<GameWindow>();
    WindowSettings settings;
    settings.width = 64;
    settings.height = 64;
    std::string error;
    EXPECT_TRUE(window->Open(settings, error)) << error;
    return window;
}

}  // namespace

TEST(WindowGlyphAtlasUpload, ANewGlyphSendsOnlyItsRegionAndEveryLevelFollows) {
    TestEngine engine;
    const auto window = OpenSmallWindow();

    GlyphAtlas atlas;
    ASSERT_TRUE(atlas.Load(FG_DATA_DIR));
    atlas.Bake({U'A', U'b', U'c'});
    const GLuint texture = atlas.Texture();
    const std::size_t width = GlyphAtlas::Width(), height = static_cast<std::size_t>(atlas.Height());
    std::size_t everyLevel = 0;
    for (int level = 0; level < atlas.LevelCount(); ++level) everyLevel += atlas.Level(level).size();
    EXPECT_EQ(atlas.LastUploadTexels(), everyLevel);  // the first: every level whole

    // Large, round glyphs, so their coverage reaches the smaller levels too.
    atlas.Bake({U'W', U'Ж', U'Ω', U'@'});
    atlas.Texture();
    EXPECT_GT(atlas.LastUploadTexels(), 0u);
    EXPECT_LT(atlas.LastUploadTexels(), width * height / 64);
    // Nothing new: nothing sent, and the count of the last upload stays.
    const std::size_t sent = atlas.LastUploadTexels();
    atlas.Texture();
    EXPECT_EQ(atlas.LastUploadTexels(), sent);
    ExpectTextureHoldsTheAtlas(atlas, texture);
}

// The atlas starts short and doubles when a glyph no longer fits: glyphs baked before keep
// their coverage under their (rescaled) coordinates, the same texture takes the new size with
// everything sent once, and a glyph after that sends only its own region again.
TEST(WindowGlyphAtlasUpload, AGrownAtlasKeepsItsGlyphsAndTheTextureFollows) {
    TestEngine engine;
    const auto window = OpenSmallWindow();

    GlyphAtlas atlas;
    ASSERT_TRUE(atlas.Load(FG_DATA_DIR));
    EXPECT_EQ(atlas.Height(), GlyphAtlas::kFirstHeight);
    const GLuint texture = atlas.Texture();
    const std::vector<unsigned char> coverageOfW = CoverageOf(atlas, atlas.Get(U'W'));
    ASSERT_GT(*std::max_element(coverageOfW.begin(), coverageOfW.end()), 200);
    atlas.Texture();
    const int before = atlas.Height();
    // Cyrillic, Greek and Latin until the atlas is taller.
    for (char32_t c = 0x100; c < 0x2000 && atlas.Height() == before; ++c) atlas.Get(c);
    ASSERT_EQ(atlas.Height(), 2 * before);
    EXPECT_EQ(CoverageOf(atlas, atlas.Get(U'W')), coverageOfW);
    EXPECT_EQ(atlas.Texture(), texture);
    std::size_t everyLevel = 0;
    for (int level = 0; level < atlas.LevelCount(); ++level) everyLevel += atlas.Level(level).size();
    EXPECT_EQ(atlas.LastUploadTexels(), everyLevel);
    ExpectTextureHoldsTheAtlas(atlas, texture);

    atlas.Get(U'∑');
    atlas.Texture();
    EXPECT_LT(atlas.LastUploadTexels(), everyLevel / 64);
    ExpectTextureHoldsTheAtlas(atlas, texture);
}

// Past the largest height a glyph is not drawn (one line says so) and those baked stay.
TEST(WindowGlyphAtlasUpload, AFullAtlasSaysSoOnceAndKeepsWhatItHolds) {
    GlyphAtlas atlas;
    ASSERT_TRUE(atlas.Load(FG_DATA_DIR));
    const std::vector<unsigned char> coverageOfW = CoverageOf(atlas, atlas.Get(U'W'));
    LogCapture log;
    std::size_t drawn = 0;
    char32_t c = 0x21;
    for (; c < 0x10000 && !log.Contains("The glyph atlas is full"); ++c) drawn += atlas.Get(c).visible;
    ASSERT_TRUE(log.Contains("The glyph atlas is full"));
    EXPECT_EQ(atlas.Height(), GlyphAtlas::kMaxHeight);
    EXPECT_GT(drawn, 1000u);
    EXPECT_FALSE(atlas.Get(c - 1).visible);
    EXPECT_EQ(CoverageOf(atlas, atlas.Get(U'W')), coverageOfW);
    for (const char32_t end = c + 300; c < end; ++c) atlas.Get(c);
    EXPECT_EQ(log.Count("The glyph atlas is full"), 1);
}
