/*
 * Turns camera settings into view and projection matrices and converts points between world,
 * viewport and screen with them. Going out, a world point passes through both matrices to the
 * viewport and then through the pixel rect to the screen; coming back, ViewportLine inverts the
 * projection and the callers go on to world space. Matrices and aspect are worked out on each call
 * unless an override is set, so there is no cache to refresh. Enabled cameras are listed in the
 * engine's shared RenderState, which OnEnable and OnDisable keep up to date.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/render/RenderState.h"
#include "engine/render/Screen.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace engine {
namespace {
RenderState& State() { return Engine::Current().GetRender(); }

Vector3 Project(const Matrix4& matrix, const Vector3& point) {
    const Vector4 p = matrix * Vector4(point, 1);
    // The perspective divide; a w of 0 leaves the point undivided instead of producing infinities.
    return p.w != 0 ? Vector3(p) / p.w : Vector3(p);
}
}  // namespace

Camera* Camera::Main() {
    // The list is in draw order, so among several tagged cameras the one with the lowest depth
    // wins.
    for (Camera* camera : AllCameras())
        if (camera->GetGameObject().CompareTag("MainCamera")) return camera;
    return nullptr;
}

std::vector<Camera*> Camera::AllCameras() {
    // Sorts a copy, leaving the shared list in its own order. Depths 0, 1, 0 enabled in that order
    // come out as first, third, second.
    std::vector<Camera*> cameras = State().cameras;
    std::stable_sort(cameras.begin(), cameras.end(), [](const Camera* a, const Camera* b) {
        if (a->_depth != b->_depth) return a->_depth < b->_depth;
        return a->_enableOrder < b->_enableOrder;
    });
    return cameras;
}

Camera* Camera::Current() { return Engine::HasCurrent() ? State().currentCamera : nullptr; }

void Camera::SetFieldOfView(float degrees) { _fieldOfView = std::clamp(degrees, 0.00001f, 179.0f); }

Vector2 Camera::TargetSize() const {
    if (_target) return {static_cast<float>(_target->Width()), static_cast<float>(_target->Height())};
    return {static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
}

Rect Camera::PixelRect() const {
    const Vector2 size = TargetSize();
    // _rect holds x, y, width and height in its x, y, z and w: (0.5, 0, 0.5, 1) on a 1920 by 1080
    // target gives (960, 0, 960, 1080).
    return {_rect.x * size.x, _rect.y * size.y, _rect.z * size.x, _rect.w * size.y};
}

int Camera::PixelWidth() const { return static_cast<int>(std::lround(PixelRect().width)); }
int Camera::PixelHeight() const { return static_cast<int>(std::lround(PixelRect().height)); }

float Camera::Aspect() const {
    if (_aspect) return *_aspect;
    const Rect rect = PixelRect();
    return rect.height > 0 ? rect.width / rect.height : 1.0f;
}

Matrix4 Camera::WorldToCameraMatrix() const {
    if (_worldToCamera) return *_worldToCamera;
    const Transform& transform = GetGameObject().GetTransform();
    // Built from position and rotation only, so scaling the camera's object does not distort the
    // view.
    const Matrix4 cameraToWorld = glm::translate(Matrix4(1), transform.Position()) * glm::mat4_cast(transform.Rotation());
    // Flip Z: the camera looks along +Z in the world but down -Z in camera space.
    return glm::scale(Matrix4(1), Vector3(1, 1, -1)) * glm::inverse(cameraToWorld);
}

Matrix4 Camera::ProjectionMatrix() const {
    if (_projection) return *_projection;
    // A near plane of 0 would make the perspective matrix impossible to invert, and ViewportLine
    // needs its inverse.
    const float nearPlane = std::max(_nearClipPlane, 1e-5f);
    const float farPlane = std::max(_farClipPlane, nearPlane + 1e-4f);
    const float aspect = std::max(Aspect(), 1e-5f);
    if (_orthographic) {
        // Size 5 with aspect 2 shows 10 units in height and 20 in width.
        const float halfHeight = _orthographicSize;
        const float halfWidth = halfHeight * aspect;
        return glm::orthoRH_NO(-halfWidth, halfWidth, -halfHeight, halfHeight, nearPlane, farPlane);
    }
    return glm::perspectiveRH_NO(glm::radians(std::clamp(_fieldOfView, 0.00001f, 179.0f)), aspect, nearPlane, farPlane);
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
    const Vector4 cameraPoint = WorldToCameraMatrix() * Vector4(world, 1);
    const Vector4 clip = ProjectionMatrix() * cameraPoint;
    const float w = clip.w != 0 ? clip.w : 1e-20f;
    // Maps -1..1 to 0..1, so 0 lands at 0.5. Depth comes from camera space, not clip space: a
    // point 5 units ahead has z -5 there and returns 5, and one behind returns a negative depth.
    return {(clip.x / w + 1) * 0.5f, (clip.y / w + 1) * 0.5f, -cameraPoint.z};
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& viewport) const {
    const Rect rect = PixelRect();
    return {rect.x + viewport.x * rect.width, rect.y + viewport.y * rect.height, viewport.z};
}

Vector3 Camera::ScreenToViewportPoint(const Vector3& screen) const {
    const Rect rect = PixelRect();
    // A rect without width or height gives 0 on that axis instead of dividing by zero.
    return {rect.width != 0 ? (screen.x - rect.x) / rect.width : 0, rect.height != 0 ? (screen.y - rect.y) / rect.height : 0,
            screen.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

// Both points come out in camera space, so callers still have to apply CameraToWorldMatrix.
// Viewport 0.25 becomes -0.5, and z -1 and 1 stand for the near and far planes.
void Camera::ViewportLine(Vector2 viewport, Vector3& nearPoint, Vector3& farPoint) const {
    const Matrix4 clipToCamera = glm::inverse(ProjectionMatrix());
    const Vector2 ndc = viewport * 2.0f - 1.0f;
    nearPoint = Project(clipToCamera, {ndc, -1});
    farPoint = Project(clipToCamera, {ndc, 1});
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& viewport) const {
    Vector3 nearPoint, farPoint;
    ViewportLine(viewport, nearPoint, farPoint);
    // Walk the line through the pixel to the point at the given depth (camera space looks down -Z).
    const float span = farPoint.z - nearPoint.z;
    // With the near point at z -1, the far point at -101 and a depth of 11, t is (-11 + 1) / -100
    // = 0.1. Depths outside the planes extend the line.
    const float t = span != 0 ? (-viewport.z - nearPoint.z) / span : 0;
    const Vector3 cameraPoint = nearPoint + (farPoint - nearPoint) * t;
    return Project(CameraToWorldMatrix(), cameraPoint);
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Ray Camera::ViewportPointToRay(const Vector3& viewport) const {
    Vector3 nearPoint, farPoint;
    ViewportLine(viewport, nearPoint, farPoint);
    const Matrix4 cameraToWorld = CameraToWorldMatrix();
    const Vector3 origin = Project(cameraToWorld, nearPoint);
    const Vector3 along = Project(cameraToWorld, farPoint) - origin;
    const float length = glm::length(along);
    // When both points coincide there is no direction to normalise, so the camera's forward is
    // used.
    return {origin, length > 0 ? along / length : GetGameObject().GetTransform().Forward()};
}

Ray Camera::ScreenPointToRay(const Vector3& screen) const { return ViewportPointToRay(ScreenToViewportPoint(screen)); }

void Camera::Render() {
    RenderState& state = State();
    if (_target) {
        _target->Create();
        _target->MarkRendered();
    }
    // The hook may be unset; the target above is still marked as rendered.
    if (state.renderCamera) state.renderCamera(*this);
}

void Camera::Awake() {
    // A texture assigned before Awake takes precedence over the named one from the scene data.
    if (!_targetTexture.empty() && !_target)
        _target = State().NamedRenderTexture(_targetTexture, static_cast<int>(_targetTextureSize.x),
                                             static_cast<int>(_targetTextureSize.y));
}

void Camera::OnEnable() {
    RenderState& state = State();
    // Taken anew each time, so a camera switched off and on again draws after others of equal
    // depth.
    _enableOrder = ++state.enableCounter;
    RenderState::AddOnce(state.cameras, this);
}

void Camera::OnDisable() { RenderState::Remove(State().cameras, this); }
// The list holds raw pointers, so a destroyed camera must not stay in it.
void Camera::OnDestroy() { RenderState::Remove(State().cameras, this); }

}  // namespace engine

REGISTER_COMPONENT(engine::Camera, OPERATION(engine::Camera, Render))
