// A glyph added after the atlas is on the GPU sends only its own region, and the texture then
// holds what the whole atlas uploaded with mipmaps made by the driver would hold.
#include <gtest/gtest.h>
#include <epoxy/gl.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/window/GameWindow.h"
#include "engine/window/GlyphAtlas.h"
#include "tests/support/TestEngine.h"

using namespace engine;

namespace {

// One mipmap level of a red texture, read back through a framebuffer (as OpenGL ES can).
std::vector<unsigned char> ReadLevel(GLuint texture, int level, int side) {
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, level);
    std::vector<unsigned char> rgba(static_cast<std::size_t>(side) * static_cast<std::size_t>(side) * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, side, side, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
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

}  // namespace

TEST(WindowGlyphAtlasUpload, ANewGlyphSendsOnlyItsRegionAndEveryLevelFollows) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    TestEngine engine;
    GameWindow window;
    WindowSettings settings;
    settings.width = 64;
    settings.height = 64;
    std::string error;
    ASSERT_TRUE(window.Open(settings, error)) << error;

    GlyphAtlas atlas;
    ASSERT_TRUE(atlas.Load(FG_DATA_DIR));
    atlas.Bake({U'A', U'b', U'c'});
    const GLuint texture = atlas.Texture();
    const int size = GlyphAtlas::Size();
    EXPECT_EQ(atlas.LastUploadTexels(), static_cast<std::size_t>(size) * size * 4 / 3);  // the first: every level whole

    // Large, round glyphs, so their coverage reaches the smaller levels too.
    atlas.Bake({U'W', U'Ж', U'Ω', U'@'});
    atlas.Texture();
    EXPECT_GT(atlas.LastUploadTexels(), 0u);
    EXPECT_LT(atlas.LastUploadTexels(), static_cast<std::size_t>(size) * size / 64);
    // Nothing new: nothing sent, and the count of the last upload stays.
    const std::size_t sent = atlas.LastUploadTexels();
    atlas.Texture();
    EXPECT_EQ(atlas.LastUploadTexels(), sent);

    // The reference: the whole atlas sent at once, its mipmaps made by the driver.
    GLuint reference = 0;
    glGenTextures(1, &reference);
    glBindTexture(GL_TEXTURE_2D, reference);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, size, size, 0, GL_RED, GL_UNSIGNED_BYTE, atlas.Level(0).data());
    glGenerateMipmap(GL_TEXTURE_2D);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    for (int level = 0; (size >> level) >= 1; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        const int side = size >> level;
        const std::vector<unsigned char> held = ReadLevel(texture, level, side);
        EXPECT_EQ(Compare(held, atlas.Level(level)).second, 0u);
        // Each level rounds its own way: within two steps of the driver's.
        EXPECT_LE(Compare(held, ReadLevel(reference, level, side)).first, 2);
        if (side == 1) break;
    }
    glDeleteTextures(1, &reference);
}
