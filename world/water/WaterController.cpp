/*
 * Turns a water level id into settings and pushes them to the reflection controller, the renderer,
 * the sun step and the camera. Enabling subscribes to the quality model and applies its current
 * level; a later change event takes the same path through UpdateWaterQuality and SetWaterQuality
 * to SetTargetCamera. The handles kept beside the event tokens remember which model was subscribed
 * to, so detaching reaches that same model even if a lookup would now give another.
 */
#include "world/water/WaterController.h"

#include "core/injection/ModelsSystem.h"
#include "engine/render/Shader.h"
#include "engine/scene/ComponentRegistry.h"

namespace game {

WaterController::WaterController() : _propertyIDLightDirection(Shader::PropertyToID("_LightDirection")) {}

GraphicsQualityModel* WaterController::GetGraphicsQualityModel() const {
    ModelsSystem* models = ModelsSystem::Instance();
    return models ? models->Get<GraphicsQualityModel>() : nullptr;
}

void WaterController::OnEnable() {
    GraphicsQualityModel* graphics = GetGraphicsQualityModel();
    WaterQualityModel* quality = graphics ? graphics->GetWaterQualityModel() : nullptr;
    if (!quality) {
        Log::Error("WaterController on " + GetGameObject().Name() + ": no GraphicsQualityModel with a waterQualityModel, the sea keeps its look");
        return;
    }
    _listened.Reset(quality);
    _qualityChange = quality->OnChange.Subscribe([this] { UpdateWaterQuality(); });
    // The subscription reports later changes, so the level already in force has to be applied
    // here.
    UpdateWaterQuality();
}

void WaterController::OnDisable() {
    if (WaterQualityModel* quality = _listened.Get()) quality->OnChange.Unsubscribe(_qualityChange);
    _qualityChange = {};
    _listened.Reset();
    RemoveSunStep();
}

void WaterController::UpdateWaterQuality() {
    if (WaterQualityModel* quality = _listened.Get()) SetWaterQuality(quality->WaterQualitySettingsID());
}

void WaterController::SetWaterQuality(WaterQualitySettingsID id) {
    const WaterQualitySettings* settings = _waterQualityProvider ? _waterQualityProvider->Find(id) : nullptr;
    // An id without settings returns before anything is touched, so the previous level's look
    // stays whole.
    if (!settings) {
        Log::Error("WaterController on " + GetGameObject().Name() + ": no water settings for level " + EnumToString(id));
        return;
    }
    if (WaterReflectionController* reflection = _mirrorReflection.Get()) {
        if (settings->IsHasReflctions()) {
            reflection->SetTargetCamera(_cameraWorld.Get());
            reflection->SetRenderTextureSize(settings->SizeWaterReflectionTexture());
            reflection->SetEnabled(true);
        } else {
            // With a null target the camera comparison in OnWillRenderObject cannot match, so no
            // reflection is started.
            reflection->SetTargetCamera(nullptr);
            reflection->SetEnabled(false);
        }
    }
    if (Renderer* renderer = _renderer.Get()) {
        if (const Material* material = settings->GetMaterial())
            renderer->SetMaterial(*material);
        else
            renderer->ClearMaterial();
    }
    if (settings->IsHasSunGlossines())
        RegisterSunStep();
    else
        RemoveSunStep();
    SetTargetCamera(_cameraWorld.Get(), settings->IsHasDepth());
}

void WaterController::SetTargetCamera(Camera* camera, bool isDepth) {
    // Only a mode this controller changed is handed back: a camera it never gave a depth
    // texture keeps its own mode.
    if (Camera* previous = _targetCamera.Get(); previous && _depthChanged) previous->SetDepthTextureMode(_depthTextureModeLast);
    _depthChanged = false;
    if (isDepth && camera) {
        // The hand-back above has to run first: when the same camera is passed again, this then
        // reads the camera's own mode and not the Depth set by the last call.
        _depthTextureModeLast = camera->GetDepthTextureMode();
        camera->SetDepthTextureMode(DepthTextureMode::Depth);
        _depthChanged = true;
    }
    _targetCamera.Reset(camera);
}

void WaterController::OnUpdateSunGlossines() {
    Renderer* renderer = _renderer.Get();
    Transform* sun = _sunObject.Get();
    if (!renderer || !sun) return;
    // The sun's forward axis is the way its light travels, so the rotated backward axis points to
    // the sun. An unrotated sun gives (0, 0, -1).
    const Vector3 toSun = sun->Rotation() * Vector3(0, 0, -1);
    // The material is fetched from the renderer on each step, so a level change that swaps it
    // needs no new subscription. The w of 0 marks a direction, not a point.
    renderer->GetMaterial().SetVector(_propertyIDLightDirection, Vector4(toSun, 0));
}

void WaterController::RegisterSunStep() {
    if (_sunStep) return;  // once, however many glossy levels follow each other
    GameUpdateModel* update = _gameUpdateModel.Get();
    if (!update) return;
    _sunStepModel.Reset(update);
    _sunStep = update->OnUpdate.Subscribe([this] { OnUpdateSunGlossines(); });
}

void WaterController::RemoveSunStep() {
    if (GameUpdateModel* update = _sunStepModel.Get()) update->OnUpdate.Unsubscribe(_sunStep);
    // An empty token is what lets RegisterSunStep subscribe again.
    _sunStep = {};
    _sunStepModel.Reset();
}

REGISTER_COMPONENT(WaterController)

}  // namespace game
