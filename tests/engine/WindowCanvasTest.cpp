// What the window draws of the canvas, read back pixel by pixel: masks, fills,
// group alpha, sorting overrides, text with sprite icons, and a camera drawing
// into a texture that a material shows.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <utility>

#include "engine/render/Camera.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Shader.h"
#include "engine/scene/SceneManager.h"
#include "engine/window/CanvasRenderer.h"
#include "engine/window/GameWindow.h"
#include "engine/window/Screenshot.h"
#include "tests/engine/WindowTestImage.h"
#include "tests/support/TestEngine.h"

using namespace engine;

namespace {

class WindowCanvas : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        WindowSettings settings;
        settings.width = 320;
        settings.height = 180;
        std::string error;
        ASSERT_TRUE(window.Open(settings, error)) << error;
    }
    // Loads the scene's objects, steps a frame and draws it.
    TestImage Draw(const char* objects) {
        SceneManager::RegisterScene("Canvas", Json::parse(std::string(R"({"objects": )") + objects + "}"));
        SceneManager::LoadScene("Canvas");
        engine.Step();
        window.Render();
        TestImage image;
        image.width = 320;
        image.height = 180;
        image.rgba = Screenshot::ReadPixels(320, 180);
        if (const char* dump = std::getenv("FG_DUMP")) Screenshot::WritePng(std::string(dump) + ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".png", 320, 180, image.rgba);
        return image;
    }
    TestEngine engine;
    GameWindow window;
};

// An element placed by its lower-left corner and size, in pixels (no canvas scaler).
std::string Element(const std::string& name, int x, int y, int w, int h, const std::string& components,
                    const std::string& children = "[]") {
    return R"({"name": ")" + name + R"(", "transform": {"type": "RectTransform", "_anchorMin": [0, 0], "_anchorMax": [0, 0],
        "_pivot": [0, 0], "_anchoredPosition": [)" +
           std::to_string(x) + ", " + std::to_string(y) + R"(], "_sizeDelta": [)" + std::to_string(w) + ", " +
           std::to_string(h) + R"(]}, "components": )" + components + R"(, "children": )" + children + "}";
}

std::string CanvasOf(const std::string& children) {
    return R"([{"name": "Canvas", "transform": {"type": "RectTransform"}, "components": [{"type": "Canvas"}], "children": [)" +
           children + "]}]";
}

const std::array<int, 3> kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlack{0, 0, 0};

}  // namespace

TEST_F(WindowCanvas, AScrollViewMaskClipsWhatLiesOutsideIt) {
    const TestImage image = Draw(CanvasOf(Element(
        "Viewport", 50, 50, 100, 50, R"([{"type": "RectMask"}])",
        "[" + Element("Content", -20, -20, 300, 120, R"([{"type": "Image", "_color": [0, 1, 0, 1]}])") + "]")).c_str());
    EXPECT_TRUE(Near(image.At(60, 60), kGreen));
    EXPECT_TRUE(Near(image.At(145, 95), kGreen));
    EXPECT_TRUE(Near(image.At(160, 60), kBlack));  // right of the mask, where the content still reaches
    EXPECT_TRUE(Near(image.At(60, 110), kBlack));  // above it
    EXPECT_TRUE(Near(image.At(40, 40), kBlack));   // below and left
}

TEST_F(WindowCanvas, FilledImagesShowOnlyTheirFraction) {
    const TestImage image = Draw(CanvasOf(
        // A quarter of a radial fill from the bottom, clockwise: the lower-left quarter.
        Element("Radial", 100, 40, 100, 100, R"([{"type": "Image", "_color": [1, 0, 0, 1], "_type": 3, "_fillMethod": 4, "_fillAmount": 0.25}])") +
        // Half of a horizontal fill from the right.
        "," + Element("Bar", 10, 10, 80, 20, R"([{"type": "Image", "_color": [0, 1, 0, 1], "_type": 3, "_fillMethod": 0, "_fillOrigin": 1, "_fillAmount": 0.5}])")).c_str());
    EXPECT_TRUE(Near(image.At(120, 60), kRed));
    EXPECT_TRUE(Near(image.At(145, 55), kRed));
    EXPECT_TRUE(Near(image.At(180, 60), kBlack));
    EXPECT_TRUE(Near(image.At(120, 120), kBlack));
    EXPECT_TRUE(Near(image.At(180, 120), kBlack));
    EXPECT_TRUE(Near(image.At(80, 20), kGreen));
    EXPECT_TRUE(Near(image.At(20, 20), kBlack));
}

TEST_F(WindowCanvas, GroupAlphaAndSortingOverridesAreHonoured) {
    const TestImage image = Draw(CanvasOf(
        Element("Faded", 10, 10, 50, 50, R"([{"type": "CanvasGroup", "_alpha": 0.5}, {"type": "Image", "_color": [1, 1, 1, 1]}])") +
        // Lifted comes first in the hierarchy but sorts above Plain where they overlap.
        "," + Element("Lifted", 100, 50, 60, 60, R"([{"type": "Canvas", "_overrideSorting": true, "_sortingOrder": 5}, {"type": "Image", "_color": [1, 0, 0, 1]}])") +
        "," + Element("Plain", 130, 50, 60, 60, R"([{"type": "Image", "_color": [0, 1, 0, 1]}])")).c_str());
    EXPECT_TRUE(Near(image.At(30, 30), {128, 128, 128}, 3));
    EXPECT_TRUE(Near(image.At(145, 80), kRed));
    EXPECT_TRUE(Near(image.At(175, 80), kGreen));
}

TEST_F(WindowCanvas, TextDrawsItsColoursAndSpriteIcons) {
    const TestImage image = Draw(CanvasOf(Element(
        "Label", 10, 60, 300, 60,
        R"([{"type": "Text", "_text": "<color=#FF0000>HH</color><sprite=0>", "_fontSize": 48, "_spriteSheet": "Icons",
             "_alignment": 3}])")).c_str());
    // Red text at the left; the coin right after it, on the same line, in its own colours.
    int red = 0, icon = 0, iconStart = 320, textEnd = 0;
    for (int x = 10; x < 310; ++x)
        for (int y = 60; y < 120; ++y) {
            const auto pixel = image.At(static_cast<float>(x), static_cast<float>(y));
            if (Near(pixel, kRed, 40)) {
                ++red;
                textEnd = std::max(textEnd, x);
            } else if (pixel[1] > 80) {  // the coin has green in it, the red text none
                ++icon;
                iconStart = std::min(iconStart, x);
            }
        }
    EXPECT_GT(red, 150);
    EXPECT_GT(icon, 300);
    EXPECT_GE(iconStart, textEnd - 2);
    for (int y = 0; y < 180; ++y) EXPECT_TRUE(Near(image.At(5, static_cast<float>(y)), kBlack));  // nothing outside
}

// The renderer keeps no font file in memory once the shipped texts are baked, nor after a frame
// that met a character none of them has: that one is still drawn.
TEST_F(WindowCanvas, FontFilesAreLetGoAndACharacterSeenLaterStillDraws) {
    EXPECT_EQ(window.Canvas().Atlas().HeldFontBytes(), 0u);
    const TestImage image = Draw(CanvasOf(Element(
        "Label", 10, 60, 300, 60, R"([{"type": "Text", "_text": "<color=#FF0000>\u2318\u2318</color>", "_fontSize": 48, "_alignment": 3}])")).c_str());
    int red = 0;
    for (int x = 10; x < 310; ++x)
        for (int y = 60; y < 120; ++y) red += Near(image.At(static_cast<float>(x), static_cast<float>(y)), kRed, 40);
    EXPECT_GT(red, 150);
    EXPECT_EQ(window.Canvas().Atlas().HeldFontBytes(), 0u);
}

// A text laid out before another whose new characters make the glyph atlas taller is still
// drawn from its own glyphs in that frame, as it is in the next.
TEST_F(WindowCanvas, ATextBeforeGlyphsThatGrowTheAtlasDrawsTheSameThatFrame) {
    std::string fresh;
    char escaped[8];
    for (auto [first, last] : {std::pair<unsigned, unsigned>{0x180, 0x24F}, {0x250, 0x2AF}, {0x1F00, 0x1FFE},
                               {0x2200, 0x22FF}, {0x2500, 0x257F}, {0x25A0, 0x25FF}})
        for (unsigned c = first; c <= last; ++c) {
            std::snprintf(escaped, sizeof escaped, "\\u%04X", c);
            fresh += escaped;
        }
    const int heightBefore = window.Canvas().Atlas().Height();
    const TestImage first = Draw(CanvasOf(
        Element("Label", 10, 60, 300, 60, R"([{"type": "Text", "_text": "<color=#FF0000>HWg</color>", "_fontSize": 48, "_alignment": 3}])") +
        "," + Element("Fresh", 0, 0, 320, 10, R"([{"type": "Text", "_text": ")" + fresh + R"(", "_fontSize": 4, "_alignment": 3}])")).c_str());
    ASSERT_GT(window.Canvas().Atlas().Height(), heightBefore) << "the characters must outgrow the atlas";
    engine.Step();
    window.Render();
    const std::vector<std::uint8_t> next = Screenshot::ReadPixels(320, 180);
    int red = 0, differing = 0;
    for (int y = 60; y < 120; ++y)
        for (int x = 10; x < 310; ++x) {
            const std::size_t at = (static_cast<std::size_t>(y) * 320 + static_cast<std::size_t>(x)) * 4;
            red += next[at] > 200 && next[at + 1] < 60;
            differing += std::abs(static_cast<int>(next[at]) - static_cast<int>(first.rgba[at])) > 8;
        }
    EXPECT_GT(red, 300);
    EXPECT_EQ(differing, 0);
}

TEST_F(WindowCanvas, AnImageShowsItsOwnSpriteFromARowOfASheet) {
    // The item sheet holds rows of 128 px pictures; the purple chest lies in its last row, a fish
    // in the first. The image shows the chest the right way up.
    const TestImage image = Draw(CanvasOf(Element("Chest", 10, 10, 128, 128,
                                                  R"([{"type": "Image", "_sprite": "Items/lootBox_4"}])")).c_str());
    const auto body = image.At(10 + 40, 10 + (128 - 90));  // the chest's front, below its lid
    EXPECT_TRUE(Near(body, {0x7a, 0x30, 0xb0}, 30)) << body[0] << " " << body[1] << " " << body[2];
    const auto lid = image.At(10 + 64, 10 + (128 - 40));  // its lid, lighter, above the lock
    EXPECT_GT(lid[2], lid[1] + 60) << "the lid is purple too";
    EXPECT_TRUE(Near(image.At(10 + 64, 10 + 2), {0, 0, 0}, 20)) << "nothing under the chest";
}

TEST_F(WindowCanvas, ASecondCameraDrawsIntoATextureAMaterialShows) {
    const TestImage image = Draw(R"([
        {"name": "MapCamera", "transform": {"position": [100, 0, -5]},
         "components": [{"type": "Camera", "_clearFlags": "SolidColor", "_backgroundColor": [0, 0, 1, 1],
                         "_targetTexture": "Map", "_targetTextureSize": [64, 64]}]},
        {"name": "Target", "transform": {"position": [100, 0, 0], "scale": [2, 2, 2]},
         "components": [{"type": "MeshRenderer", "_shape": "Box", "_material": {"_shader": "Unlit", "_color": [1, 0, 0, 1]}}]},
        {"name": "Camera", "transform": {"position": [0, 0, -5]},
         "components": [{"type": "Camera", "_clearFlags": "SolidColor", "_backgroundColor": [0, 0, 0, 1]}]},
        {"name": "Screen", "transform": {"position": [0, 0, 0], "scale": [3, 3, 1]},
         "components": [{"type": "MeshRenderer", "_shape": "Quad", "_material": {"_shader": "Unlit", "_mainTexture": "Map"}}]}
    ])");
    // The middle of the quad shows the box (red), its edge the map camera's blue background.
    EXPECT_TRUE(Near(image.At(160, 90), kRed, 20));
    const auto edge = image.At(160 + 45, 90);
    EXPECT_GT(edge[2], 200);
    EXPECT_LT(edge[0], 40);
    EXPECT_TRUE(Near(image.At(5, 5), kBlack));
}

TEST_F(WindowCanvas, TheGamesSunValuesLightTheWorldAndABadTextureNameDrawsWhite) {
    // Light from straight above in pure red: a lit white box's top turns red.
    Shader::SetGlobalVector("Light_Direction", {0, 1, 0, 0});
    Shader::SetGlobalVector("Light_Color", {1, 0, 0, 1});
    RenderSettings::SetAmbientSkyColor({0, 0, 0, 1});
    RenderSettings::SetAmbientEquatorColor({0, 0, 0, 1});
    RenderSettings::SetAmbientGroundColor({0, 0, 0, 1});
    const TestImage image = Draw(R"([
        {"name": "Camera", "transform": {"position": [0, 4, -4], "rotation": [45, 0, 0]},
         "components": [{"type": "Camera", "_clearFlags": "SolidColor", "_backgroundColor": [0, 0, 0, 1]}]},
        {"name": "Box", "transform": {"position": [-1.2, 0, 0]},
         "components": [{"type": "MeshRenderer", "_shape": "Box", "_material": {"_color": [1, 1, 1, 1]}}]},
        {"name": "Escaping", "transform": {"position": [1.2, 0, 0]},
         "components": [{"type": "MeshRenderer", "_shape": "Box",
                         "_material": {"_shader": "Unlit", "_mainTexture": "../../../etc/passwd"}}]}
    ])");
    auto* camera = Camera::Main() ? Camera::Main() : Camera::AllCameras().front();
    const Vector3 top = camera->WorldToScreenPoint({-1.2f, 0.5f, 0});
    const auto lit = image.At(top.x, top.y);
    EXPECT_GT(lit[0], 150);
    EXPECT_LT(lit[1], 30);
    const Vector3 other = camera->WorldToScreenPoint({1.2f, 0.5f, 0});
    EXPECT_TRUE(Near(image.At(other.x, other.y), {255, 255, 255}));
}
