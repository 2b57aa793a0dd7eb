// A mesh from data as the window draws it: its vertex colours times the material's colour
// under the lit program, its back faces left out, and kept when only its vertices, far from
// the object's origin, stand in the camera's view.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <fstream>

#include "engine/render/Camera.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Shader.h"
#include "engine/scene/SceneManager.h"
#include "engine/window/GameWindow.h"
#include "engine/window/Screenshot.h"
#include "engine/window/WorldRenderer.h"
#include "tests/engine/WindowTestImage.h"
#include "tests/support/TestEngine.h"

using namespace engine;

namespace {

// Two quads facing a camera that looks along +Z, from x0 to x0 + 2 and y 0 to 2 at z = 0: the
// left one red at its corners, the right one white. The third quad faces away.
std::string TwoQuads(float x0) {
    auto quad = [](float left, const char* rgb) {
        std::string text;
        const float corners[4][2] = {{left, 0}, {left + 1, 0}, {left + 1, 2}, {left, 2}};
        for (const auto& corner : corners)
            text += "[" + std::to_string(corner[0]) + ", " + std::to_string(corner[1]) + ", 0, 0, 0, -1, " + rgb + "],";
        return text;
    };
    std::string vertices = quad(x0, "1, 0, 0") + quad(x0 + 1, "1, 1, 1");
    vertices.pop_back();
    return R"({"vertices": [)" + vertices + R"(], "triangles": [0, 2, 3, 0, 1, 2, 4, 6, 7, 4, 5, 6]})";
}

class WindowMesh : public ::testing::Test {
protected:
    WindowMesh() : _root(std::filesystem::temp_directory_path() / ("window-mesh-" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(_root);
        std::filesystem::create_directories(_root / "meshes");
        std::ofstream(_root / "meshes" / "Near.json") << TwoQuads(-1);
        std::ofstream(_root / "meshes" / "Far.json") << TwoQuads(20);
        std::string flipped = TwoQuads(-1);
        // The same quads wound the other way round: their backs face the camera.
        flipped.replace(flipped.find("0, 2, 3, 0, 1, 2, 4, 6, 7, 4, 5, 6"), 34, "0, 3, 2, 0, 2, 1, 4, 7, 6, 4, 6, 5");
        std::ofstream(_root / "meshes" / "Backwards.json") << flipped;
    }
    ~WindowMesh() override { std::filesystem::remove_all(_root); }

    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        WindowSettings settings;
        settings.width = 320;
        settings.height = 180;
        std::string error;
        ASSERT_TRUE(window.Open(settings, error)) << error;
        // No sun and a white sky all round: a lit surface shows its own colour.
        Shader::SetGlobalVector("Light_Color", {0, 0, 0, 1});
        RenderSettings::SetAmbientSkyColor({1, 1, 1, 1});
        RenderSettings::SetAmbientEquatorColor({1, 1, 1, 1});
        RenderSettings::SetAmbientGroundColor({1, 1, 1, 1});
    }
    TestImage Draw(const std::string& objects) {
        SceneManager::RegisterScene("Meshes", Json::parse(R"({"objects": )" + objects + "}"));
        SceneManager::LoadScene("Meshes");
        engine.Step();
        window.Render();
        TestImage image;
        image.width = 320;
        image.height = 180;
        image.rgba = Screenshot::ReadPixels(320, 180);
        if (const char* dump = std::getenv("FG_DUMP"))
            Screenshot::WritePng(std::string(dump) + ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".png", 320,
                                 180, image.rgba);
        return image;
    }
    // A camera 4 in front of (x, 1, 0) and one mesh renderer at the origin.
    static std::string Scene(float cameraX, const std::string& renderer) {
        return R"([{"name": "Camera", "transform": {"position": [)" + std::to_string(cameraX) + R"(, 1, -4]},
                    "components": [{"type": "Camera", "_clearFlags": "SolidColor", "_backgroundColor": [0, 0, 0, 1]}]},
                   {"name": "Mesh", "components": [)" + renderer + "]}]";
    }
    std::array<int, 3> At(const TestImage& image, Vector3 world) const {
        const Vector3 screen = Camera::AllCameras().front()->WorldToScreenPoint(world);
        return image.At(screen.x, screen.y);
    }

    std::filesystem::path _root;
    TestEngine engine{[this] {
        TestEngine::Options options;
        options.dataRoot = _root;
        return options;
    }()};
    GameWindow window;
};

}  // namespace

TEST_F(WindowMesh, VertexColoursTimesTheMaterialColourUnderTheLight) {
    const TestImage image = Draw(Scene(0, R"({"type": "MeshRenderer", "_mesh": "Near", "_material": {"_color": [1, 0.5, 1, 1]}})"));
    EXPECT_TRUE(Near(At(image, {-0.5f, 1, 0}), {255, 0, 0}, 12)) << "red corners, the material's green halved";
    EXPECT_TRUE(Near(At(image, {0.5f, 1, 0}), {255, 128, 255}, 12)) << "white corners show the material's colour";
    EXPECT_TRUE(Near(At(image, {1.6f, 1, 0}), {0, 0, 0})) << "nothing beyond the mesh";
    EXPECT_TRUE(Near(At(image, {0, 2.5f, 0}), {0, 0, 0})) << "nothing above it: the shape is not drawn as well";
}

TEST_F(WindowMesh, BackFacesAreNotDrawn) {
    const TestImage image = Draw(Scene(0, R"({"type": "MeshRenderer", "_mesh": "Backwards"})"));
    EXPECT_TRUE(Near(At(image, {-0.5f, 1, 0}), {0, 0, 0}));
    EXPECT_TRUE(Near(At(image, {0.5f, 1, 0}), {0, 0, 0}));
}

TEST_F(WindowMesh, AMeshFarFromItsOriginIsDrawnWhenOnlyItsVerticesAreInView) {
    // The origin lies 21 to the left of what the camera sees: a box's bounds would be culled.
    const TestImage image = Draw(Scene(21, R"({"type": "MeshRenderer", "_mesh": "Far"})"));
    EXPECT_TRUE(Near(At(image, {20.5f, 1, 0}), {255, 0, 0}, 12));
    EXPECT_TRUE(Near(At(image, {21.5f, 1, 0}), {255, 255, 255}, 12));
    EXPECT_EQ(window.World().LastStats().culled, 0);
}
