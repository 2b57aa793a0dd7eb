/*
 * Hands out textures by name from one map, so that everything asking for a name shares the same
 * object; a missing one is created on first request.
 */
#include "engine/render/RenderState.h"

namespace engine {

std::shared_ptr<Texture> RenderState::FindTexture(const std::string& name) {
    auto it = namedTextures.find(name);
    if (it != namedTextures.end()) return it->second;
    auto texture = std::make_shared<Texture2D>(name);
    namedTextures.emplace(name, texture);
    return texture;
}

// An existing render texture keeps its own size; width and height count only on creation. A plain
// image under that name is replaced in the map, though earlier holders keep the old object.
std::shared_ptr<RenderTexture> RenderState::NamedRenderTexture(const std::string& name, int width, int height) {
    auto it = namedTextures.find(name);
    if (it != namedTextures.end() && it->second->IsRenderTexture())
        return std::static_pointer_cast<RenderTexture>(it->second);
    auto texture = std::make_shared<RenderTexture>(width, height, 24, name);
    namedTextures[name] = texture;
    return texture;
}

}  // namespace engine
