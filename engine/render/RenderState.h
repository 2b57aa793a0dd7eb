#pragma once
#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/ScreenState.h"
#include "engine/render/ShaderProperties.h"
#include "engine/render/Texture.h"

namespace engine {

class Camera;
class Light;
class Renderer;

struct EnvironmentState {
    Color ambientSky{0.21f, 0.23f, 0.26f, 1};
    Color ambientEquator{0.11f, 0.12f, 0.13f, 1};
    Color ambientGround{0.05f, 0.04f, 0.03f, 1};
    float ambientIntensity = 1;
    bool fog = false;
    FogMode fogMode = FogMode::Linear;
    Color fogColor{0.5f, 0.5f, 0.5f, 1};
    float fogDensity = 0.01f;
    float fogStart = 0;
    float fogEnd = 300;
    Color skyColor{0.45f, 0.65f, 0.9f, 1};
    Material skybox{"Sky"};
    // What the window draws in the sky around its gradient, each by its "_Alpha" (the moon
    // and the stars) or its "_ColorAdd" (the clouds); unset, none is drawn.
    Material moon{"Moon"};
    Material stars{"Stars"};
    Material clouds{"Clouds"};
    bool invertCulling = false;
};

struct QualityState {
    int level = 2;
    int pixelLightCount = 4;
    float shadowDistance = 150;
    int vSyncCount = 1;
    int targetFrameRate = -1;
    float renderScale = 1;
    int antiAliasing = 0;
    float resolutionScalingFixedDPIFactor = 1;
    int maximumLODLevel = 0;
    float lodBias = 1;
    int shadowResolution = 2;  // engine::ShadowResolution::High
};

// Everything about drawing that the engine keeps, headless or not; the window
// back end reads it each frame.
struct RenderState {
    ScreenState screen;
    EnvironmentState environment;
    QualityState quality;
    ShaderGlobals globals;

    // Enabled components, in enabling order.
    std::vector<Camera*> cameras;
    std::vector<Light*> lights;
    std::vector<Renderer*> renderers;
    std::uint64_t enableCounter = 0;

    // Textures shared by name between scene data (a camera's target, a material's main texture).
    std::unordered_map<std::string, std::shared_ptr<Texture>> namedTextures;

    // Set by the window back end: draws one camera now. Unset headless.
    std::function<void(Camera&)> renderCamera;
    Camera* currentCamera = nullptr;

    // The texture of that name: a shared render texture, else an image of data/textures/.
    std::shared_ptr<Texture> FindTexture(const std::string& name);
    std::shared_ptr<RenderTexture> NamedRenderTexture(const std::string& name, int width, int height);

    template <class T>
    static void AddOnce(std::vector<T*>& list, T* item) {
        if (std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
    }
    template <class T>
    static void Remove(std::vector<T*>& list, T* item) {
        list.erase(std::remove(list.begin(), list.end(), item), list.end());
    }
};

}  // namespace engine
