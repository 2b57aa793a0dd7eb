/*
 * Checks how a camera converts between world, viewport and screen coordinates, rays and matrices.
 * The parameterized tests run the same body in perspective and in orthographic mode, on a camera
 * the fixture has prepared. The plain tests build their own engine and compare against values
 * worked out by hand for a 1920 by 1080 screen. Most conversions are also run backwards, so an
 * error in one direction shows as a failed round trip.
 */
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "tests/support/TestEngine.h"

using namespace engine;

namespace {

void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// The bool parameter is true for orthographic. Orthographic size and field of view are both set
// for either mode, so one setup serves both runs. The engine is declared before the two raw
// pointers, which refer to objects in its scene and are not owned here.
class CameraProjection : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        engine.EmptyScene();
        object = GameObject::Create("Camera");
        camera = object->AddComponent<Camera>();
        camera->SetOrthographic(GetParam());
        camera->SetOrthographicSize(4);
        camera->SetFieldOfView(60);
        engine.Step();
    }
    TestEngine engine;
    GameObject* object = nullptr;
    Camera* camera = nullptr;
};

}  // namespace

TEST_P(CameraProjection, WorldToScreenAndBackAgreeOnATableOfPoints) {
    // Placed and turned so that no axis lines up with the world's.
    object->GetTransform().SetPosition({3, 2, -5});
    object->GetTransform().SetEulerAngles({15, 30, 5});
    const Vector3 points[] = {{3, 2, 5}, {0, 0, 0}, {8, 4, 10}, {-2, 3, 1}, {5, -1, 20}, {3.5f, 2.2f, -4.0f}};
    for (const Vector3& point : points) {
        SCOPED_TRACE(testing::Message() << "point " << point.x << "," << point.y << "," << point.z);
        const Vector3 screen = camera->WorldToScreenPoint(point);
        const Vector3 forward = object->GetTransform().Forward();
        // Screen z is the distance along the camera's forward axis in world units, not a
        // normalized depth or the straight-line distance. ScreenToWorldPoint needs that same z to
        // find its way back to the point.
        EXPECT_NEAR(screen.z, glm::dot(point - Vector3{3, 2, -5}, forward), 1e-3f);
        ExpectNear(camera->ScreenToWorldPoint(screen), point, 2e-3f);
        const Vector3 viewport = camera->WorldToViewportPoint(point);
        ExpectNear(camera->ViewportToWorldPoint(viewport), point, 2e-3f);
        ExpectNear(camera->ViewportToScreenPoint(viewport), screen, 1e-2f);
        // The ray through the pixel passes through the point.
        const Ray ray = camera->ScreenPointToRay(screen);
        const Vector3 towards = point - ray.origin;
        // Projects the point onto the ray. This holds only for a direction of unit length, so the
        // check also fails if the ray's direction is not normalized.
        const Vector3 closest = ray.origin + ray.direction * glm::dot(towards, ray.direction);
        ExpectNear(closest, point, 2e-3f);
    }
}

TEST_P(CameraProjection, AxesOfTheScreen) {
    // Left-handed world, camera at the origin looking along +Z: X right, Y up, pixels from the bottom-left.
    const Vector3 centre = camera->WorldToScreenPoint({0, 0, 10});
    // Half of 1920 by 1080 is {960, 540}, and the third component keeps the depth of 10.
    ExpectNear(centre, {960, 540, 10}, 1e-2f);
    EXPECT_GT(camera->WorldToScreenPoint({1, 0, 10}).x, 960);
    EXPECT_GT(camera->WorldToScreenPoint({0, 1, 10}).y, 540);
    EXPECT_LT(camera->WorldToScreenPoint({0, 0, -3}).z, 0);  // behind: negative depth
    const Ray ray = camera->ScreenPointToRay(Vector2{960, 540});
    ExpectNear(ray.direction, {0, 0, 1}, 1e-4f);
    // Rays begin on the near plane rather than at the camera. With the camera at the origin, the z
    // of the ray's origin equals the near distance.
    EXPECT_NEAR(ray.origin.z, camera->NearClipPlane(), 1e-4f);
}

// The name generator labels the runs by projection in the test output, where gtest would otherwise
// number them.
INSTANTIATE_TEST_SUITE_P(BothProjections, CameraProjection, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Orthographic" : "Perspective"; });

TEST(CameraProjectionValues, PerspectiveEdgesFollowTheFieldOfView) {
    TestEngine engine;
    engine.EmptyScene();
    auto* camera = GameObject::Create("Camera")->AddComponent<Camera>();
    camera->SetFieldOfView(90);
    // A 90 degree vertical view: at depth 10 the top edge is 10 up; width scales by the aspect.
    ExpectNear(camera->WorldToScreenPoint({0, 10, 10}), {960, 1080, 10}, 1e-2f);
    // The half height at depth 10 is 10 * tan(45°) = 10, so the half width is 10 * 1920 / 1080,
    // about 17.78, and that point lands on pixel column 0.
    ExpectNear(camera->WorldToScreenPoint({-10 * 1920.0f / 1080.0f, 0, 10}), {0, 540, 10}, 1e-2f);
    camera->SetOrthographic(true);
    // The orthographic size is half the visible height: y = -3 is the bottom edge at any depth,
    // here 50. No frame is stepped after the setters, so the projection must follow them
    // immediately.
    camera->SetOrthographicSize(3);
    ExpectNear(camera->WorldToScreenPoint({0, -3, 50}), {960, 0, 50}, 1e-2f);
}

TEST(CameraProjectionValues, ViewportRectAndTargetTextureSetThePixels) {
    TestEngine engine;
    engine.EmptyScene();
    auto* camera = GameObject::Create("Camera")->AddComponent<Camera>();
    // The rect is given in fractions of the target as x, y, width and height: the right half of
    // 1920 by 1080 starts at pixel 960 and is 960 wide.
    camera->SetViewportRect({0.5f, 0, 0.5f, 1});
    EXPECT_EQ(camera->PixelRect(), (Rect{960, 0, 960, 1080}));
    // Screen points stay relative to the whole screen, not to the rect: the middle of the right
    // half is 960 + 480 = 1440.
    ExpectNear(camera->WorldToScreenPoint({0, 0, 5}), {1440, 540, 5}, 1e-2f);
    // The viewport rect still applies to a texture target: half of 256 by the full 128 leaves a
    // square of 128 by 128, hence an aspect of 1.
    camera->SetTargetTexture(std::make_shared<RenderTexture>(256, 128));
    EXPECT_EQ(camera->PixelWidth(), 128);
    EXPECT_EQ(camera->PixelHeight(), 128);
    EXPECT_FLOAT_EQ(camera->Aspect(), 1.0f);
}

TEST(CameraProjectionValues, MatricesFollowTheGlConventions) {
    TestEngine engine;
    engine.EmptyScene();
    auto* object = GameObject::Create("Camera");
    auto* camera = object->AddComponent<Camera>();
    object->GetTransform().SetPosition({0, 0, -2});
    // Camera space looks down -Z: a point 5 ahead sits at z = -5.
    const Vector4 ahead = camera->WorldToCameraMatrix() * Vector4(0, 0, 3, 1);
    EXPECT_NEAR(ahead.z, -5, 1e-4f);
    // The near and far planes land on -1 and +1 after the divide.
    auto depthAt = [&](float distance) {
        // Camera space looks down -Z, so a distance ahead goes in negated. Dividing by w turns the
        // clip position into normalized depth.
        const Vector4 clip = camera->ProjectionMatrix() * Vector4(0, 0, -distance, 1);
        return clip.z / clip.w;
    };
    EXPECT_NEAR(depthAt(camera->NearClipPlane()), -1, 1e-4f);
    EXPECT_NEAR(depthAt(camera->FarClipPlane()), 1, 1e-3f);
    // A matrix set by hand is used until reset.
    camera->SetWorldToCameraMatrix(Matrix4(1));
    // With an identity view matrix the world z of 3 passes through unchanged, although the object
    // still stands at z = -2. After the reset the transform counts again and gives -5.
    EXPECT_NEAR((camera->WorldToCameraMatrix() * Vector4(0, 0, 3, 1)).z, 3, 1e-5f);
    camera->ResetWorldToCameraMatrix();
    EXPECT_NEAR((camera->WorldToCameraMatrix() * Vector4(0, 0, 3, 1)).z, -5, 1e-4f);
}
