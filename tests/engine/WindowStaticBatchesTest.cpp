// Meshes that stand still are merged into a few buffers after a few frames: the picture stays
// the one drawn mesh by mesh, and a mesh that moves, changes colour, is hidden or destroyed
// shows its change in the very frame it happens.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <functional>

#include "engine/Engine.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderState.h"
#include "engine/render/Shader.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/window/GameWindow.h"
#include "engine/window/Screenshot.h"
#include "engine/window/StaticBatches.h"
#include "engine/window/WorldRenderer.h"
#include "tests/engine/WindowTestImage.h"
#include "tests/support/TestEngine.h"

using namespace engine;

namespace {

constexpr int kWidth = 320, kHeight = 180;

// A camera 6 in front of the row, looking along +Z at a black background, no sun and a white
// sky all round (a lit surface shows its own colour), and the land's tint at half red.
// Five meshes may merge: a lit box, a turned and stretched lit sphere, an unlit box, a tinted box
// and a mesh from data. A see-through box, an outlined box and a sea never do.
const char* kScene = R"({"objects": [
  {"name": "Camera", "transform": {"position": [0, 1, -6]},
   "components": [{"type": "Camera", "_clearFlags": "SolidColor", "_backgroundColor": [0, 0, 0, 1]}]},
  {"name": "Red", "transform": {"position": [-2.5, 1, 0]},
   "components": [{"type": "MeshRenderer", "_shape": "Box", "_material": {"_color": [1, 0, 0, 1]}}]},
  {"name": "Green", "transform": {"position": [-0.8, 1, 0], "rotation": [20, 35, 10], "scale": [0.8, 1.4, 0.8]},
   "components": [{"type": "MeshRenderer", "_shape": "Sphere", "_material": {"_color": [0, 1, 0, 1]}}]},
  {"name": "Blue", "transform": {"position": [0.8, 1, 0]},
   "components": [{"type": "MeshRenderer", "_shape": "Box", "_material": {"_shader": "Unlit", "_color": [0, 0, 1, 1]}}]},
  {"name": "Tinted", "transform": {"position": [2.5, 1, 0]},
   "components": [{"type": "MeshRenderer", "_shape": "Box", "_material": {"_shader": "Terrain", "_color": [1, 1, 1, 1]}}]},
  {"name": "Quad", "transform": {"position": [-1, 2.6, 0]},
   "components": [{"type": "MeshRenderer", "_mesh": "Quad", "_material": {"_color": [1, 1, 0, 1]}}]},
  {"name": "Glass", "transform": {"position": [-2.5, -0.6, 0]},
   "components": [{"type": "MeshRenderer", "_shape": "Box", "_material": {"_color": [1, 1, 1, 0.5]}}]},
  {"name": "Outlined", "transform": {"position": [0, -0.6, 0]},
   "components": [{"type": "MeshRenderer", "_shape": "Box", "_material": {"_color": [1, 0, 1, 1]}}]},
  {"name": "Sea", "transform": {"position": [0, -3, 4], "scale": [0.1, 1, 0.1]},
   "components": [{"type": "MeshRenderer", "_shape": "Plane", "_material": {"_shader": "Water", "_color": [0, 0.3, 0.6, 1]}}]}
]})";

// One quad 1 x 1 facing the camera, its left corners white and its right ones grey.
const char* kQuad = R"({"vertices": [[0, 0, 0, 0, 0, -1, 1, 1, 1], [1, 0, 0, 0, 0, -1, 0.5, 0.5, 0.5],
                                      [1, 1, 0, 0, 0, -1, 0.5, 0.5, 0.5], [0, 1, 0, 0, 0, -1, 1, 1, 1]],
                         "triangles": [0, 2, 3, 0, 1, 2]})";

// Each test gets its own engine, offscreen window and freshly loaded scene. Frame advances and
// draws one frame and hands back its pixels, Settle repeats that until steady meshes have merged,
// and the tests compare the two pictures or read Stats for the last one. Member order matters:
// engine's initializer reads _root, so _root has to be declared first.
class WindowStaticBatches : public ::testing::Test {
protected:
    // The engine member is already built when this body runs, so the mesh file only has to be
    // there before SetUp loads the scene that names it. The process id keeps parallel runs apart,
    // and clearing the folder first drops leftovers of an earlier run that had the same id.
    WindowStaticBatches() : _root(std::filesystem::temp_directory_path() / ("window-batches-" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(_root);
        std::filesystem::create_directories(_root / "meshes");
        std::ofstream(_root / "meshes" / "Quad.json") << kQuad;
    }
    ~WindowStaticBatches() override { std::filesystem::remove_all(_root); }

    void SetUp() override {
        // SDL picks its video driver when video starts, so this has to come before Open.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        WindowSettings settings;
        settings.width = kWidth;
        settings.height = kHeight;
        std::string error;
        ASSERT_TRUE(window.Open(settings, error)) << error;
        Shader::SetGlobalVector("Light_Color", {0, 0, 0, 1});
        // The Terrain box is white, so this shows directly in its picture: red 0.5 * 255 is about
        // 128, green and blue stay 255.
        Shader::SetGlobalColor("Terrain_ColorMultiplier", {0.5f, 1, 1, 1});
        RenderSettings::SetAmbientSkyColor({1, 1, 1, 1});
        RenderSettings::SetAmbientEquatorColor({1, 1, 1, 1});
        RenderSettings::SetAmbientGroundColor({1, 1, 1, 1});
        SceneManager::RegisterScene("Batches", Json::parse(kScene));
        SceneManager::LoadScene("Batches");
        // The scene data has no outline for this box, so it is set here after loading. As a plain
        // opaque lit box it would be a candidate for merging, and the expected counts of five rely
        // on it staying out.
        Named("Outlined").SetOutline(true, {1, 1, 1, 1});
    }

    // Pixels are read straight after Render, with no Present in between. Every call is a real
    // engine step, so it also counts towards the frames a mesh has stood still; an extra call in a
    // test can change what is merged.
    TestImage Frame() {
        engine.Step();
        window.Render();
        TestImage image;
        image.width = kWidth;
        image.height = kHeight;
        image.rgba = Screenshot::ReadPixels(kWidth, kHeight);
        return image;
    }
    // Runs kSteadyFrames + 3 frames in all and returns the last, so Stats afterwards describes the
    // very picture returned.
    TestImage Settle() {
        for (int i = 0; i < StaticBatches::kSteadyFrames + 2; ++i) Frame();
        return Frame();
    }
    // Takes the first renderer whose object has this name. The cast is unchecked, so the name must
    // belong to a MeshRenderer; an unknown name throws and fails the test.
    static MeshRenderer& Named(const std::string& name) {
        for (Renderer* renderer : Engine::Current().GetRender().renderers)
            if (renderer->GetGameObject().Name() == name) return static_cast<MeshRenderer&>(*renderer);
        throw std::runtime_error("no renderer on " + name);
    }
    // Projects through the first camera in the list, so at least one must exist. The point should
    // lie on the surface facing that camera: a box one unit deep at z = 0 is sampled at z = -0.5.
    static std::array<int, 3> At(const TestImage& image, Vector3 world) {
        const Vector3 screen = Camera::AllCameras().front()->WorldToScreenPoint(world);
        return image.At(screen.x, screen.y);
    }
    // These are the numbers of the latest rendered frame; copy a value out before the next Frame
    // if it is needed for comparison.
    const WorldRenderer::Stats& Stats() { return window.World().LastStats(); }
    // The largest difference in a single channel, not an average, so one small misplaced mesh
    // can't be lost among thousands of matching pixels. Both images must be the same size, as
    // those from Frame are.
    static int WorstDifference(const TestImage& a, const TestImage& b) {
        int worst = 0;
        for (std::size_t i = 0; i < a.rgba.size(); ++i) worst = std::max(worst, std::abs(a.rgba[i] - b.rgba[i]));
        return worst;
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

TEST_F(WindowStaticBatches, SteadyMeshesMergeAndThePictureStaysTheSame) {
    const TestImage oneByOne = Frame();
    EXPECT_EQ(Stats().batched, 0) << "nothing merges in its first frame";
    const int drawsOneByOne = Stats().meshes;
    const TestImage merged = Settle();
    EXPECT_EQ(Stats().batched, 5) << "the see-through, the outlined and the sea are drawn on their own";
    // Five single draws go and at most four take their place: from 8 draws, the limit would be 8 -
    // 5 + 4 = 7.
    EXPECT_LE(Stats().meshes, drawsOneByOne - 5 + 4) << "four materials: lit, unlit, tinted and the see-through's";

    EXPECT_LE(WorstDifference(oneByOne, merged), 3) << "merged meshes are drawn where and as they were drawn one by one";

    // The quad's samples sit 0.05 inside its corners, where the colour is already blended across
    // x: near the white corner 0.975 * 255 is about 249, near the grey one 0.525 * 255 is about
    // 134. The tolerance of 14 covers both.
    const struct {
        const char* what;
        Vector3 at;
        std::array<int, 3> rgb;
    } kSeen[] = {
            {"the lit box", {-2.5f, 1, -0.5f}, {255, 0, 0}},
            {"the sphere", {-0.8f, 1, -0.4f}, {0, 255, 0}},
            {"the unlit box", {0.8f, 1, -0.5f}, {0, 0, 255}},
            {"the tinted box, half red", {2.5f, 1, -0.5f}, {128, 255, 255}},
            {"the mesh's white corner times yellow", {-0.95f, 2.65f, 0}, {255, 255, 0}},
            {"the mesh's grey corner times yellow", {-0.05f, 2.65f, 0}, {128, 128, 0}},
    };
    for (const auto& seen : kSeen) EXPECT_TRUE(Near(At(merged, seen.at), seen.rgb, 14)) << seen.what;
}

TEST_F(WindowStaticBatches, UnderASlantingSunMergedMeshesAreLitAsOneByOne) {
    // The sun from the upper left behind the camera, a dim grey sky: the turned sphere's shading
    // depends on its normals in the world.
    Shader::SetGlobalVector("Light_Direction", {-0.6f, 0.8f, -0.5f, 0});
    // Under SetUp's even light a surface looks the same whichever way it faces, so wrong normals
    // in a merged mesh would go unnoticed. Uneven light makes them show.
    Shader::SetGlobalVector("Light_Color", {0.8f, 0.8f, 0.8f, 1});
    RenderSettings::SetAmbientSkyColor({0.2f, 0.2f, 0.2f, 1});
    RenderSettings::SetAmbientEquatorColor({0.1f, 0.1f, 0.1f, 1});
    RenderSettings::SetAmbientGroundColor({0.05f, 0.05f, 0.05f, 1});
    const TestImage oneByOne = Frame();
    const TestImage merged = Settle();
    // Without this the comparison would also pass if nothing had merged.
    ASSERT_EQ(Stats().batched, 5);
    EXPECT_LE(WorstDifference(oneByOne, merged), 3);
}

TEST_F(WindowStaticBatches, AChangeShowsInTheFrameItHappens) {
    const struct {
        const char* what;
        // Looks "Red" up when called, because each case reloads the scene and a renderer fetched
        // earlier would belong to the previous load.
        std::function<void()> change;
        // What the pixel shows after the change. Black is the background; the see-through case
        // leaves 0.02 * 255, about 5, of red over it.
        std::array<int, 3> leftAtTheBox;
    } kChanges[] = {
            {"moved down out of view", [] { Named("Red").GetTransform().SetPosition({-2.5f, -20, 0}); }, {0, 0, 0}},
            {"recoloured white", [] { Named("Red").GetMaterial().SetColor({1, 1, 1, 1}); }, {255, 255, 255}},
            {"hidden", [] { Named("Red").GetGameObject().SetActive(false); }, {0, 0, 0}},
            {"disabled", [] { Named("Red").SetEnabled(false); }, {0, 0, 0}},
            {"destroyed", [] { Object::Destroy(&Named("Red").GetGameObject()); }, {0, 0, 0}},
            {"made see-through", [] { Named("Red").GetMaterial().SetColor({1, 0, 0, 0.02f}); }, {5, 0, 0}},
    };
    const Vector3 box{-2.5f, 1, -0.5f}, sphere{-0.8f, 1, -0.4f};
    for (const auto& change : kChanges) {
        // Reloading keeps one case's change out of the next. The outline was set on the old
        // objects, so it has to be set again.
        SceneManager::LoadScene("Batches");
        Named("Outlined").SetOutline(true, {1, 1, 1, 1});
        const TestImage before = Settle();
        ASSERT_TRUE(Near(At(before, box), {255, 0, 0})) << change.what;
        ASSERT_EQ(Stats().batched, 5) << change.what;
        change.change();
        // Exactly one frame, not Settle: a stale merged buffer would still show the old box here.
        const TestImage after = Frame();
        EXPECT_TRUE(Near(At(after, box), change.leftAtTheBox, 14)) << change.what << ": shown at once";
        EXPECT_TRUE(Near(At(after, sphere), {0, 255, 0})) << change.what << ": its neighbours stay";
        // Only the changed mesh leaves; the other four remain merged.
        EXPECT_EQ(Stats().batched, 4) << change.what;
    }
}

TEST_F(WindowStaticBatches, AMeshThatKeepsMovingIsNeverMerged) {
    // The height alternates between 1 and 1.01, so the mesh never rests long enough, though the
    // loop runs three times the steady period. The four other candidates merge meanwhile.
    for (int i = 0; i < 3 * StaticBatches::kSteadyFrames; ++i) {
        Named("Green").GetTransform().SetPosition({-0.8f, 1 + 0.01f * static_cast<float>(i % 2), 0});
        Frame();
    }
    EXPECT_EQ(Stats().batched, 4);
}

TEST_F(WindowStaticBatches, EveryCameraDrawsTheMergedMeshes) {
    // Merging happens before the second camera exists, so that camera has to draw buffers built
    // without it.
    Settle();
    // A second camera on the left half, looking at the row from behind: its own view of the same buffers.
    GameObject* second = GameObject::Create("Behind");
    second->GetTransform().SetPosition({0, 1, 6});
    second->GetTransform().SetRotation(Math::LookRotation({0, 0, -1}));
    auto* camera = second->AddComponent<Camera>();
    camera->SetClearFlags(CameraClearFlags::SolidColor);
    camera->SetBackgroundColor({0, 0, 0, 1});
    camera->SetDepth(5);
    // The first camera fills the whole screen; this one covers only the left half of it, on top.
    camera->SetViewportRect({0, 0, 0.5f, 1});
    const TestImage image = Frame();
    EXPECT_EQ(Stats().cameras, 2);
    // Merged meshes count once per camera: 5 * 2.
    EXPECT_EQ(Stats().batched, 10);
    // The back face at z = 0.5, which the first camera can't see. The check below makes sure the
    // sample falls in the second camera's half.
    const Vector3 screen = camera->WorldToScreenPoint({-2.5f, 1, 0.5f});
    ASSERT_LT(screen.x, kWidth / 2.0f);
    EXPECT_TRUE(Near(image.At(screen.x, screen.y), {255, 0, 0})) << "the lit box seen from behind";
}
