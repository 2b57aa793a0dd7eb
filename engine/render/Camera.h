#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Math.h"
#include "engine/render/NamedEnum.h"
#include "engine/render/Ray.h"
#include "engine/render/Rect.h"
#include "engine/render/Texture.h"
#include "engine/scene/Behaviour.h"
#include "engine/serialization/Fields.h"

namespace engine {

enum class CameraClearFlags { Skybox, SolidColor, Depth, Nothing };
}  // namespace engine

FG_NAMED_ENUM_JSON(engine::CameraClearFlags, "Skybox", "SolidColor", "Depth", "Nothing")

namespace engine {

// Bits of Camera::DepthTextureMode.
namespace DepthTextureMode {
inline constexpr int None = 0;
inline constexpr int Depth = 1;
inline constexpr int DepthNormals = 2;
inline constexpr int MotionVectors = 4;
}  // namespace DepthTextureMode

// A view of the world, perspective or orthographic. The camera looks along its
// transform's forward (+Z). Screen points are pixels from the bottom-left corner
// of the camera's target (the screen or its target texture); viewport points run
// 0..1 over the camera's rect; the z of both is the signed distance in front of
// the camera.
//
// The matrices follow the usual GL conventions, so plane and mirror maths written
// for them works unchanged: camera space looks down -Z (right-handed) and the
// projection maps the visible depth range to -1..1.
class Camera : public Behaviour {
public:
    // The first enabled camera tagged "MainCamera"; null when there is none.
    static Camera* Main();
    // Enabled cameras, in the order they draw (depth, then enabling order).
    static std::vector<Camera*> AllCameras();
    // The camera being drawn just now (inside a render), else null.
    static Camera* Current();

    float FieldOfView() const { return _fieldOfView; }  // vertical, degrees
    void SetFieldOfView(float degrees);
    float NearClipPlane() const { return _nearClipPlane; }
    void SetNearClipPlane(float distance) { _nearClipPlane = distance; }
    float FarClipPlane() const { return _farClipPlane; }
    void SetFarClipPlane(float distance) { _farClipPlane = distance; }
    bool Orthographic() const { return _orthographic; }
    void SetOrthographic(bool orthographic) { _orthographic = orthographic; }
    // Half the vertical size of an orthographic view, in world units.
    float OrthographicSize() const { return _orthographicSize; }
    void SetOrthographicSize(float size) { _orthographicSize = size; }
    // Width over height: the pixel rect's unless set.
    float Aspect() const;
    void SetAspect(float aspect) { _aspect = aspect; }
    void ResetAspect() { _aspect.reset(); }

    CameraClearFlags ClearFlags() const { return _clearFlags; }
    void SetClearFlags(CameraClearFlags flags) { _clearFlags = flags; }
    Color BackgroundColor() const { return _backgroundColor; }
    void SetBackgroundColor(const Color& color) { _backgroundColor = color; }
    // Layers drawn: bit n set draws objects on layer n.
    int CullingMask() const { return _cullingMask; }
    void SetCullingMask(int mask) { _cullingMask = mask; }
    int GetDepthTextureMode() const { return _depthTextureMode; }
    void SetDepthTextureMode(int mode) { _depthTextureMode = mode; }
    bool UseOcclusionCulling() const { return _useOcclusionCulling; }
    void SetUseOcclusionCulling(bool use) { _useOcclusionCulling = use; }
    // Draw order among cameras: lower first.
    float Depth() const { return _depth; }
    void SetDepth(float depth) { _depth = depth; }
    // The part of the target drawn, 0..1 in both axes.
    Rect ViewportRect() const { return {_rect.x, _rect.y, _rect.z, _rect.w}; }
    void SetViewportRect(const Rect& rect) { _rect = {rect.x, rect.y, rect.width, rect.height}; }

    // Null: the camera draws to the screen.
    const std::shared_ptr<RenderTexture>& TargetTexture() const { return _target; }
    void SetTargetTexture(std::shared_ptr<RenderTexture> texture) { _target = std::move(texture); }

    Rect PixelRect() const;
    int PixelWidth() const;
    int PixelHeight() const;

    Matrix4 WorldToCameraMatrix() const;
    void SetWorldToCameraMatrix(const Matrix4& matrix) { _worldToCamera = matrix; }
    void ResetWorldToCameraMatrix() { _worldToCamera.reset(); }
    Matrix4 ProjectionMatrix() const;
    void SetProjectionMatrix(const Matrix4& matrix) { _projection = matrix; }
    void ResetProjectionMatrix() { _projection.reset(); }
    Matrix4 CameraToWorldMatrix() const { return glm::inverse(WorldToCameraMatrix()); }

    Vector3 WorldToViewportPoint(const Vector3& world) const;
    Vector3 WorldToScreenPoint(const Vector3& world) const;
    Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    Vector3 ScreenToViewportPoint(const Vector3& screen) const;
    Vector3 ViewportToScreenPoint(const Vector3& viewport) const;
    // A ray from the near plane through the point (z is ignored).
    Ray ViewportPointToRay(const Vector3& viewport) const;
    Ray ScreenPointToRay(const Vector3& screen) const;
    Ray ScreenPointToRay(Vector2 screen) const { return ScreenPointToRay(Vector3{screen, 0}); }

    // Draws the camera now into its target texture (or the screen). Headless
    // there is nothing to draw: the target only counts the render.
    void Render();

    // Whether the camera draws objects on this layer.
    bool SeesLayer(int layer) const { return layer >= 0 && layer < 32 && ((_cullingMask >> layer) & 1) != 0; }
    // Enabling order, used to break ties of depth.
    std::uint64_t EnableOrder() const { return _enableOrder; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    FIELDS(Camera, _fieldOfView, _nearClipPlane, _farClipPlane, _orthographic, _orthographicSize, _clearFlags,
           _backgroundColor, _cullingMask, _depthTextureMode, _depth, _rect, _targetTexture, _targetTextureSize)

private:
    // Near and far points under a viewport point, in world space.
    void ViewportLine(Vector2 viewport, Vector3& nearPoint, Vector3& farPoint) const;
    Vector2 TargetSize() const;

    float _fieldOfView = 60;
    float _nearClipPlane = 0.3f;
    float _farClipPlane = 1000;
    bool _orthographic = false;
    float _orthographicSize = 5;
    CameraClearFlags _clearFlags = CameraClearFlags::Skybox;
    Color _backgroundColor{0.19f, 0.30f, 0.47f, 1};
    int _cullingMask = -1;
    int _depthTextureMode = DepthTextureMode::None;
    float _depth = 0;
    Vector4 _rect{0, 0, 1, 1};
    std::string _targetTexture;          // scene data: a render texture shared by this name
    Vector2 _targetTextureSize{512, 512};
    bool _useOcclusionCulling = true;
    std::optional<float> _aspect;
    std::optional<Matrix4> _worldToCamera;
    std::optional<Matrix4> _projection;
    std::shared_ptr<RenderTexture> _target;
    std::uint64_t _enableOrder = 0;
};

}  // namespace engine
