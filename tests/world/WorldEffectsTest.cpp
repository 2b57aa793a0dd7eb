// The small world effects: a glow turned to each camera about to draw it and set just behind
// its parent, a billboard turned like the main camera, a rotator spinning at its rate, a face
// turned to the camera it found at start, and a texture scrolling at its speeds.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/Glm.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/serialization/Json.h"
#include "tests/support/TestEngine.h"
#include "world/effects/AnimatedUVs.h"
#include "world/effects/BillBoard.h"
#include "world/effects/CircleGlow.h"
#include "world/effects/FacePlayerCamera.h"
#include "world/effects/Rotator.h"

using namespace game;

namespace {

// A main camera "Eye" and the objects given as JSON text.
struct EffectsScene {
    // Declared first, so the engine is running before the constructor loads a scene into it.
    TestEngine engine;
    Camera* camera = nullptr;
    // Takes one or more JSON objects separated by commas, without the enclosing brackets, because
    // the text is pasted into the list behind the camera.
    explicit EffectsScene(const std::string& objects) {
        const std::string eye =
            R"({ "name": "Eye", "tag": "MainCamera", "transform": { "position": [4, 3, -6], "rotation": [20, -30, 5] },
                 "components": [ { "type": "Camera" } ] })";
        SceneManager::RegisterScene("Effects", Json::parse("{ \"objects\": [" + eye + ", " + objects + "] }"));
        SceneManager::LoadScene("Effects");
        // One frame runs before a test sees the scene, so the effects may already have moved a
        // little. Tests that measure a change have to take their starting value after this.
        engine.Step(1);
        camera = Camera::Main();
    }
    // Throws with the path in the message instead of handing back null, so a mistyped path fails
    // where it is used.
    GameObject& Object(const std::string& path) {
        GameObject* found = SceneManager::GetActiveScene()->Find(path);
        if (!found) throw std::runtime_error("no " + path);
        return *found;
    }
};

// The rotation leading from a to b is a single turn about one axis, and its angle is the result in
// degrees. Normalizing keeps rounding errors from upsetting the angle's calculation.
float AngleBetween(const Quaternion& a, const Quaternion& b) {
    return glm::degrees(glm::angle(glm::normalize(glm::inverse(a) * b)));
}

}  // namespace

TEST(WorldEffects, AGlowFacesEachCameraAboutToDrawItAndStandsJustBehindItsParent) {
    EffectsScene scene(R"({ "name": "Fire", "transform": { "position": [1, 2, 3] },
                            "children": [ { "name": "Glow", "transform": { "position": [0.5, 0.5, 0.5] },
                                            "components": [ { "type": "MeshRenderer", "_shape": "Sphere" }, { "type": "CircleGlow" } ] } ] })");
    ASSERT_NE(scene.camera, nullptr);
    GameObject& glow = scene.Object("Fire/Glow");
    const Vector3 parent{1, 2, 3};
    // The third eye is almost straight above the parent, where a look rotation is hard to form;
    // the half unit in z keeps it off the exact vertical.
    for (const Vector3& eye : {Vector3{4, 3, -6}, Vector3{-8, 2, 3}, Vector3{1, 12, 3.5f}}) {
        scene.camera->GetTransform().SetPosition(eye);
        // No frame is stepped, so the turning and placing must happen in this call, for the camera
        // it names.
        glow.GetComponent<MeshRenderer>()->NotifyWillRender(*scene.camera);
        const Vector3 toEye = glm::normalize(eye - parent);
        const Vector3 at = glow.GetTransform().Position();
        // For the eye at (-8, 2, 3) the way to it is (-1, 0, 0), so the glow belongs at (1.1, 2,
        // 3). Its own offset of 0.5 on each axis in the scene no longer counts.
        EXPECT_NEAR(glm::distance(at, parent - toEye * CircleGlow::ParentOffset), 0, 1e-4f) << "0.1 behind, away from the eye";
        EXPECT_NEAR(glm::dot(glow.GetTransform().Forward(), toEye), 1, 1e-4f) << "turned to the eye";
    }
}

TEST(WorldEffects, ABillboardTurnsLikeTheMainCameraAndAFaceTurnsToTheCamera) {
    EffectsScene scene(R"({ "name": "Sprite", "transform": { "position": [0, 1, 0] }, "components": [ { "type": "BillBoard" } ] },
                          { "name": "Face", "transform": { "position": [-3, 1, 5] }, "components": [ { "type": "FacePlayerCamera" } ] })");
    ASSERT_NE(scene.camera, nullptr);
    for (const Vector3& degrees : {Vector3{0, 90, 0}, Vector3{-35, 200, 10}}) {
        // The second pose includes a roll of 10 degrees, which the billboard must copy as well.
        scene.camera->GetTransform().SetEulerAngles(degrees);
        // The camera also moves each time, since the face depends on where the camera is and not
        // on how it is turned.
        scene.camera->GetTransform().SetPosition(scene.camera->GetTransform().Position() + Vector3{1, 0.5f, -2});
        scene.engine.Step(1);
        EXPECT_LT(AngleBetween(scene.Object("Sprite").GetTransform().Rotation(), scene.camera->GetTransform().Rotation()), 0.01f);
        const Transform& face = scene.Object("Face").GetTransform();
        const Vector3 toCamera = glm::normalize(scene.camera->GetTransform().Position() - face.Position());
        // A dot product of 1 means the same direction. It says nothing of the face's roll.
        EXPECT_NEAR(glm::dot(face.Forward(), toCamera), 1, 1e-4f);
    }
}

TEST(WorldEffects, ARotatorSpinsItsDegreesASecondAboutItsOwnAxis) {
    EffectsScene scene(R"({ "name": "Vane", "transform": { "rotation": [0, 0, 90] },
                            "components": [ { "type": "Rotator", "speed": 45, "axis": [0, 2, 0] } ] })");
    // Read after the frame run by the constructor, so only the next 60 frames are measured.
    const Quaternion start = scene.Object("Vane").GetTransform().Rotation();
    scene.engine.Step(60);  // one second: 90 degrees about the vane's own (tilted) up
    // The axis is not normalized: 45 degrees times its length of 2 gives 90 a second. Multiplying
    // on the right turns about the vane's own axis, which its tilt has laid along world -x; on the
    // left it would turn about world up.
    const Quaternion expected = start * glm::angleAxis(glm::radians(90.0f), Vector3{0, 1, 0});
    EXPECT_LT(AngleBetween(scene.Object("Vane").GetTransform().Rotation(), expected), 0.05f);
}

TEST(WorldEffects, ATextureScrollsAtItsSpeedsAndWrapsAtAWholeWidth) {
    EffectsScene scene(R"({ "name": "Stream", "components": [ { "type": "MeshRenderer", "_shape": "Quad" },
                                                         { "type": "AnimatedUVs", "speedx": 0.25 } ] })");
    auto* renderer = scene.Object("Stream").GetComponent<MeshRenderer>();
    // The scrolling may have begun in the constructor's frame, so the later checks compare with
    // this value and not with zero.
    const Vector2 start = renderer->GetMaterial().GetTextureOffset("_MainTex");
    scene.engine.Step(60);
    Vector2 offset = renderer->GetMaterial().GetTextureOffset("_MainTex");
    EXPECT_NEAR(offset.x - start.x, 0.25f, 1e-4f);
    EXPECT_NEAR(offset.y - start.y, 0.5f, 1e-4f) << "speedY is half a width a second unless set";
    // At 0.25 a second the four seconds make 1 across, and at 0.5 they make 2 up. Both are whole
    // widths, so the wrapped offsets return to the start.
    scene.engine.Step(60 * 3);  // four seconds in all: one width across, two up
    offset = renderer->GetMaterial().GetTextureOffset("_MainTex");
    EXPECT_NEAR(offset.x, start.x, 1e-3f) << "a whole width on reads where it started";
    EXPECT_NEAR(offset.y, start.y, 1e-3f);
}
