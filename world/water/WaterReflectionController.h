#pragma once
// The sea's planar reflection. Each time the reflected camera is about to draw the sea, a
// hidden camera mirrored at the water plane draws the world into a square texture, which the
// sea's material samples as "_ReflectionTex": first the background camera's picture, then the
// mirrored view of the target camera over it. Layer 3 never shows in it, nor the layers
// `_renderLayerMasks` leaves out; a reflection never starts inside another one.
// Scene data: { "type": "WaterReflectionController", "_isCulling": true, "_isNotUsePixelLight": true,
//               "_renderLayerMasks": ["Default", "Ground"], "_cameraBackground": {"ref": "..."},
//               "_renderer": {"ref": "...", "component": "MeshRenderer"} }
#include <memory>

#include "core/Game.h"
#include "engine/physics/LayerMaskJson.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

namespace game {

class WaterReflectionController : public Behaviour {
public:
    // Every layer but layer 3.
    static constexpr int LayerAllNotWater = -9;
    // True while a reflection is being drawn, by any instance.
    static bool IsRendering() { return _isRendering; }

    WaterReflectionController();

    bool IsCulling() const { return _isCulling; }
    bool IsNotUsePixelLight() const { return _isNotUsePixelLight; }
    LayerMask RenderLayerMasks() const { return _renderLayerMasks; }
    void SetRenderLayerMasks(LayerMask masks) { _renderLayerMasks = masks; }
    Camera* CameraBackground() const { return _cameraBackground.Get(); }
    Renderer* GetRenderer() const { return _renderer.Get(); }

    // Called by the water controller only.
    void SetTargetCamera(Camera* camera) { CameraTarget.Reset(camera); }
    void SetRenderTextureSize(int size);

    Camera* GetCameraTarget() const { return CameraTarget.Get(); }
    Camera* GetCameraRender() const { return CameraRender.Get(); }
    const std::shared_ptr<RenderTexture>& ReflectionTexture() const { return _texture; }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Draws the reflection when the camera about to draw the sea is the target camera.
    void OnWillRenderObject(Camera& camera);

    // Draws `cam`'s view mirrored at the plane through `pos` with `normal` into `texture`.
    void Render(Camera& cam, const std::shared_ptr<RenderTexture>& texture, const Vector3& pos, const Vector3& normal);

    // The plane through `pos` with `normal` in `camera`'s space, facing `sideSign`.
    static Vector4 CameraSpacePlane(const Camera& camera, const Vector3& pos, const Vector3& normal, float sideSign);
    static Vector4 CameraSpacePlane(const Matrix4& worldToCamera, const Vector3& pos, const Vector3& normal, float sideSign);
    // The mirror at a plane (a, b, c, d) with a*x + b*y + c*z + d = 0.
    static Matrix4 CalculateReflectionMatrix(const Vector4& plane);
    // The projection with its near plane moved onto the camera-space clip plane.
    static Matrix4 GetCalculateObliqueMatrix(const Matrix4& projection, const Vector4& clipPlane);
    static float Sign(float value);

    FIELDS(WaterReflectionController, _isCulling, _isNotUsePixelLight, _renderLayerMasks, _cameraBackground, _renderer)

private:
    void DestroyReflection();

    const int PropertyIDReflectionTexture;
    bool _isCulling = true;
    bool _isNotUsePixelLight = true;
    LayerMask _renderLayerMasks = LayerMask::All();
    Handle<Camera> _cameraBackground;
    Handle<Renderer> _renderer;

    Handle<Camera> CameraRender;
    Handle<Camera> CameraTarget;
    std::shared_ptr<RenderTexture> _texture;
    Handle<Renderer> _announcer;  // the renderer whose draws start a reflection
    EventToken _willRender;
    bool _missingBackgroundTold = false;

    static inline bool _isRendering = false;
};

}  // namespace game
