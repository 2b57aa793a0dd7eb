#pragma once
// Applies the water level of the graphics settings to the sea: the level's material, the
// planar reflection with its texture size, the world camera's depth texture, and for glossy
// levels the sun's direction fed to the sea's material every frame. It follows the level's
// change event while enabled.
// Scene data: { "type": "WaterController", "_renderer": {...}, "_waterQualityProvider": {...},
//               "_mirrorReflection": {...}, "_sunObject": {...}, "_gameUpdateModel": {...},
//               "_cameraWorld": {...} }
#include "core/frameloop/GameUpdateModel.h"
#include "core/graphics/GraphicsQualityModel.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "world/water/WaterQualityProvider.h"
#include "world/water/WaterReflectionController.h"

namespace game {

class WaterController : public Behaviour {
public:
    WaterController();

    void OnEnable() override;
    void OnDisable() override;

    // Applies the level the water-quality model holds now.
    void UpdateWaterQuality();
    void SetWaterQuality(WaterQualitySettingsID id);
    // Gives the camera a depth texture when isDepth, after handing the earlier camera back its own mode.
    void SetTargetCamera(Camera* camera, bool isDepth);
    // The per-frame sun step: the sea's material gets "_LightDirection", the way to the sun.
    void OnUpdateSunGlossines();

    // Whether the sun step is on the frame loop now.
    bool SunStepRegistered() const { return static_cast<bool>(_sunStep); }
    Camera* TargetCamera() const { return _targetCamera.Get(); }
    int DepthTextureModeLast() const { return _depthTextureModeLast; }
    int PropertyIDLightDirection() const { return _propertyIDLightDirection; }

    GraphicsQualityModel* GetGraphicsQualityModel() const;

    FIELDS(WaterController, _renderer, _waterQualityProvider, _mirrorReflection, _sunObject, _gameUpdateModel, _cameraWorld)

private:
    void RegisterSunStep();
    void RemoveSunStep();

    const int _propertyIDLightDirection;
    Handle<Renderer> _renderer;
    Handle<WaterQualityProvider> _waterQualityProvider;
    Handle<WaterReflectionController> _mirrorReflection;
    Handle<Transform> _sunObject;
    Handle<GameUpdateModel> _gameUpdateModel;
    Handle<Camera> _cameraWorld;

    Handle<Camera> _targetCamera;
    int _depthTextureModeLast = DepthTextureMode::None;
    bool _depthChanged = false;  // the target camera's mode is the one this controller set
    Handle<GameUpdateModel> _sunStepModel;  // where the sun step is registered
    EventToken _sunStep;
    Handle<WaterQualityModel> _listened;
    EventToken _qualityChange;
};

}  // namespace game
