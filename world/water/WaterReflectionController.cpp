/*
 * Draws mirrored views of the world into a texture and hands it to the water material. OnEnable
 * makes a disabled helper camera and subscribes to a renderer's draw event; that event runs
 * OnWillRenderObject, which calls Render for the background camera, if there is one, and then for
 * the target camera. Nothing is drawn until a target camera and a positive texture size have been
 * set from outside. Disabling frees the texture and the helper camera, so the size must be set
 * again before a reflection can return.
 */
#include "world/water/WaterReflectionController.h"

#include "engine/Engine.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Shader.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/World.h"

namespace game {
namespace {

// Row r of a column-major matrix.
Vector4 MatrixRow(const Matrix4& m, int r) { return {m[0][r], m[1][r], m[2][r], m[3][r]}; }
void SetMatrixRow(Matrix4& m, int r, const Vector4& row) {
    for (int c = 0; c < 4; ++c) m[c][r] = row[c];
}

}  // namespace

WaterReflectionController::WaterReflectionController()
    : PropertyIDReflectionTexture(Shader::PropertyToID("_ReflectionTex")) {}

void WaterReflectionController::SetRenderTextureSize(int size) {
    // The texture is square, so comparing the width is enough. A size of 0 or less frees it and
    // makes no new one, which also stops the drawing.
    if (_texture && (size <= 0 || _texture->Width() != size)) {
        _texture->Release();
        _texture.reset();
    }
    // Made once per size: a texture of the asked size stays. (Its depth buffer argument is 1:
    // the window gives every render texture a full depth buffer.)
    if (size > 0 && !_texture) _texture = std::make_shared<RenderTexture>(size, size, 1, "");
}

void WaterReflectionController::OnEnable() {
    // DestroyReflection empties this handle, so each new enabling builds a fresh helper camera.
    if (!CameraRender) {
        GameObject* object = GameObject::Create("");
        object->GetTransform().SetPositionAndRotation(GetTransform().Position(), GetTransform().Rotation());
        Camera* camera = object->AddComponent<Camera>();
        camera->SetEnabled(false);  // it draws only on request
        CameraRender.Reset(camera);
    }
    // The draws of the renderer on this object start a reflection; else those of `_renderer`.
    Renderer* announcer = GetGameObject().GetComponent<Renderer>();
    if (!announcer) announcer = _renderer.Get();
    _announcer.Reset(announcer);
    if (announcer) _willRender = announcer->OnWillRenderObject().Subscribe([this](Camera& camera) { OnWillRenderObject(camera); });
    if (!_cameraBackground && !_missingBackgroundTold) {
        _missingBackgroundTold = true;
        Log::Error("WaterReflectionController on " + GetGameObject().Name() +
                   ": no _cameraBackground, the reflection is drawn without its background");
    }
}

void WaterReflectionController::OnDisable() {
    if (Renderer* announcer = _announcer.Get()) announcer->OnWillRenderObject().Unsubscribe(_willRender);
    _willRender = {};
    _announcer.Reset();
    DestroyReflection();
}

// After an earlier OnDisable this finds no texture and no camera and does nothing.
void WaterReflectionController::OnDestroy() { DestroyReflection(); }

void WaterReflectionController::DestroyReflection() {
    if (_texture) {
        _texture->Release();
        _texture.reset();
    }
    if (Camera* camera = CameraRender.Get()) {
        // The handle is emptied before the object goes, so nothing reached during the destruction
        // finds a dying camera through it.
        CameraRender.Reset();
        if (Engine::HasCurrent()) Engine::Current().GetWorld().DestroyImmediate(&camera->GetGameObject());
    }
}

void WaterReflectionController::OnWillRenderObject(Camera& camera) {
    Renderer* renderer = _renderer.Get();
    if (!IsActiveAndEnabled() || !_texture || !renderer || !renderer->IsActiveAndEnabled() || !renderer->HasMaterial() ||
        &camera != CameraTarget.Get() || !CameraRender || _isRendering)
        return;
    // The flag is static, so a draw event raised while the helper camera renders is turned away in
    // every instance, which stops endless nesting.
    _isRendering = true;
    const int pixelLights = QualitySettings::PixelLightCount();
    // The pixel light count is a global setting; the value read above is put back after both
    // draws, or the main view would lose its lights too.
    if (_isNotUsePixelLight) QualitySettings::SetPixelLightCount(0);

    const Vector3 pos = GetTransform().Position();
    const Vector3 normal{0, 1, 0};
    if (Camera* background = _cameraBackground.Get()) Render(*background, _texture, pos, normal);
    // Both draws share one texture, and Render copies this camera's clear flags: they decide how
    // much of the background picture survives.
    Render(camera, _texture, pos, normal);
    Material& material = renderer->GetMaterial();
    if (material.HasProperty(PropertyIDReflectionTexture)) material.SetTexture(PropertyIDReflectionTexture, _texture);

    if (_isNotUsePixelLight) QualitySettings::SetPixelLightCount(pixelLights);
    _isRendering = false;
}

void WaterReflectionController::Render(Camera& cam, const std::shared_ptr<RenderTexture>& texture, const Vector3& pos,
                                       const Vector3& normal) {
    Camera* reflection = CameraRender.Get();
    if (!reflection) return;
    // For water at height 2 with an upward normal the plane is (0, 1, 0, -2).
    const Vector4 plane{normal, -glm::dot(normal, pos)};
    const Matrix4 mirror = CalculateReflectionMatrix(plane);
    const Vector3 camPosition = cam.GetTransform().Position();
    const Vector3 reflected = Vector3(mirror * Vector4(camPosition, 1));

    reflection->SetAspect(cam.Aspect());
    reflection->SetClearFlags(cam.ClearFlags());
    reflection->SetBackgroundColor(cam.BackgroundColor());
    reflection->SetFarClipPlane(cam.FarClipPlane());
    reflection->SetNearClipPlane(cam.NearClipPlane());
    reflection->SetOrthographic(cam.Orthographic());
    reflection->SetFieldOfView(cam.FieldOfView());
    reflection->SetOrthographicSize(cam.OrthographicSize());
    // A layer must pass the source camera's mask, the configured mask and the constant; -9 has
    // every bit set but bit 3.
    reflection->SetCullingMask(cam.CullingMask() & static_cast<int>(_renderLayerMasks.value) & LayerAllNotWater);
    reflection->SetUseOcclusionCulling(_isCulling);

    // World points are mirrored first and then taken into the source camera's view. This must be
    // set before CameraSpacePlane, which reads it back from the helper camera.
    reflection->SetWorldToCameraMatrix(cam.WorldToCameraMatrix() * mirror);
    const Vector4 clipPlane = CameraSpacePlane(*reflection, pos, normal, 1.0f);
    // The near plane is laid on the water, so what lies below the surface is cut away; otherwise
    // it would be mirrored up and cover the reflection.
    reflection->SetProjectionMatrix(GetCalculateObliqueMatrix(cam.ProjectionMatrix(), clipPlane));

    reflection->SetTargetTexture(texture);
    const Vector3 euler = cam.GetTransform().EulerAngles();
    Transform& transform = reflection->GetTransform();
    transform.SetEulerAngles({0, euler.y, euler.z});
    transform.SetPosition(reflected);

    // The mirror turns the winding of every triangle round.
    const bool inverted = RenderSettings::InvertCulling();
    // Flipped rather than forced on, so it is also right when culling was already inverted. The
    // setting is global and is restored straight after the draw.
    RenderSettings::SetInvertCulling(!inverted);
    reflection->Render();
    RenderSettings::SetInvertCulling(inverted);
    transform.SetPosition(camPosition);
}

Vector4 WaterReflectionController::CameraSpacePlane(const Camera& camera, const Vector3& pos, const Vector3& normal,
                                                    float sideSign) {
    return CameraSpacePlane(camera.WorldToCameraMatrix(), pos, normal, sideSign);
}

Vector4 WaterReflectionController::CameraSpacePlane(const Matrix4& worldToCamera, const Vector3& pos, const Vector3& normal,
                                                    float sideSign) {
    const Vector3 p = Vector3(worldToCamera * Vector4(pos, 1));
    // With w at 0 the view's translation does not touch the normal, while the point above uses w 1
    // and is moved by it.
    const Vector3 c = glm::normalize(Vector3(worldToCamera * Vector4(normal, 0))) * sideSign;
    return {c, -glm::dot(p, c)};
}

Matrix4 WaterReflectionController::CalculateReflectionMatrix(const Vector4& p) {
    Matrix4 m{1};
    // Each row holds for a unit normal only. For the plane (0, 1, 0, -2) the second row is (0, -1,
    // 0, 4), so a camera at height 5 lands at -5 + 4 = -1.
    SetMatrixRow(m, 0, {1 - 2 * p[0] * p[0], -2 * p[0] * p[1], -2 * p[0] * p[2], -2 * p[3] * p[0]});
    SetMatrixRow(m, 1, {-2 * p[1] * p[0], 1 - 2 * p[1] * p[1], -2 * p[1] * p[2], -2 * p[3] * p[1]});
    SetMatrixRow(m, 2, {-2 * p[2] * p[0], -2 * p[2] * p[1], 1 - 2 * p[2] * p[2], -2 * p[3] * p[2]});
    SetMatrixRow(m, 3, {0, 0, 0, 1});
    return m;
}

Matrix4 WaterReflectionController::GetCalculateObliqueMatrix(const Matrix4& projection, const Vector4& clipPlane) {
    // The far corner of the view volume on the side the clip plane faces, taken from clip space
    // back to camera space.
    const Vector4 q = glm::inverse(projection) * Vector4(Sign(clipPlane.x), Sign(clipPlane.y), 1, 1);
    // The test below is negated so that a NaN here also returns the plain projection.
    const float along = glm::dot(clipPlane, q);
    // A plane through the eye leaves nothing to clip against: the projection stays.
    if (!(std::abs(along) > 1e-12f)) return projection;
    // Scaled so that the corner q gets depth 2 - 1 = 1 and so stays on the far plane.
    const Vector4 c = clipPlane * (2.0f / along);
    Matrix4 result = projection;
    // Depth plus w now equals the dot product of c and the point, which is zero exactly on the
    // clip plane. The w row is untouched, so the perspective does not change.
    SetMatrixRow(result, 2, c - MatrixRow(projection, 3));
    return result;
}

float WaterReflectionController::Sign(float value) {
    if (value > 0) return 1;
    if (value < 0) return -1;
    return 0;
}

REGISTER_COMPONENT(WaterReflectionController)

}  // namespace game
