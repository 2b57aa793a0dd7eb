/*
 * Reads sprite sheets from JSON and looks sprites up by name, index or qualified name. Find splits
 * the qualified name and asks Sheet, which answers from the cache or calls Load; Load throws on
 * bad data, and Sheet turns that into a logged null. The library owns the sheets through
 * unique_ptr, so loading more of them does not move those already handed out.
 */
#include "engine/ui/Sprite.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/app/Assets.h"
#include "engine/app/Log.h"
#include "engine/serialization/JsonCodec.h"

namespace engine {

const Sprite* SpriteSheet::Find(const std::string& spriteName) const {
    // When names repeat, the first in file order wins.
    for (const auto& sprite : sprites)
        if (sprite.name == spriteName) return &sprite;
    return nullptr;
}

const Sprite* SpriteSheet::At(int index) const {
    if (index < 0 || index >= static_cast<int>(sprites.size())) return nullptr;
    return &sprites[static_cast<std::size_t>(index)];
}

SpriteLibrary& SpriteLibrary::Current() { return Engine::Current().GetSystem<SpriteLibrary>(); }

const SpriteSheet& SpriteLibrary::Load(const std::string& name) {
    // A null entry left by Sheet after a failure does not count as loaded, so a direct call tries
    // the file again.
    if (auto it = _sheets.find(name); it != _sheets.end() && it->second) return *it->second;
    const std::string relative = "sprites/" + name + ".json";
    const Json json = Assets::LoadJson(relative);
    ReadContext context(Assets::PathOf(relative).string());
    if (!json.is_object()) context.Fail("a sprite sheet is an object");
    auto loaded = std::make_unique<SpriteSheet>();
    loaded->name = name;
    if (json.contains("texture")) context.At("texture", [&] { ReadJson(loaded->texture, json["texture"], context); });
    if (!json.contains("sprites") || !json["sprites"].is_array()) context.Fail("a sprite sheet needs a \"sprites\" array");
    const Json& list = json["sprites"];
    context.At("sprites", [&] {
        for (std::size_t i = 0; i < list.size(); ++i)
            context.At(i, [&] {
                Sprite sprite;
                // Copied from the sheet, which is why its texture is read before this loop.
                sprite.texture = loaded->texture;
                if (!list[i].is_object() || !list[i].contains("name")) context.Fail("a sprite needs a name");
                context.At("name", [&] { ReadJson(sprite.name, list[i]["name"], context); });
                if (list[i].contains("rect"))
                    context.At("rect", [&] {
                        Vector4 rect{};
                        ReadJson(rect, list[i]["rect"], context);
                        // NaN fails the comparisons, and an infinite part makes the sum infinite,
                        // so one isfinite covers all four.
                        if (!(rect.x >= 0 && rect.y >= 0 && rect.z >= 0 && rect.w >= 0 && std::isfinite(rect.x + rect.y + rect.z + rect.w)))
                            context.Fail("a rect is [x, y, width, height] in pixels, none below zero");
                        sprite.rect = {rect.x, rect.y, rect.z, rect.w};
                    });
                loaded->sprites.push_back(std::move(sprite));
            });
    });
    // A sheet without a texture is accepted; one that is named must exist.
    if (!loaded->texture.empty() && !Assets::Exists(loaded->texture))
        context.At("texture", [&] { context.Fail("no texture " + loaded->texture + " in the data folder"); });
    // The map is touched after all checks have passed, so a throw leaves no half-built entry.
    // Assigning through the slot also replaces a null from an earlier failure.
    auto& slot = _sheets[name];
    slot = std::move(loaded);
    return *slot;
}

const SpriteSheet* SpriteLibrary::Sheet(const std::string& name) {
    // A cached null returns here as well, which keeps a broken sheet from being read and logged on
    // each lookup.
    if (auto it = _sheets.find(name); it != _sheets.end()) return it->second.get();
    try {
        return &Load(name);
    } catch (const std::exception& error) {
        Log::Error(std::string("Sprite sheet ") + name + " not loaded: " + error.what());
    }
    _sheets.emplace(name, nullptr);
    return nullptr;
}

const Sprite* SpriteLibrary::Find(const std::string& qualifiedName) {
    const auto slash = qualifiedName.find('/');
    if (slash == std::string::npos) return nullptr;
    // The first slash splits the name: "Icons/a/b" is sprite "a/b" in sheet "Icons".
    const SpriteSheet* sheet = Sheet(qualifiedName.substr(0, slash));
    return sheet ? sheet->Find(qualifiedName.substr(slash + 1)) : nullptr;
}

}  // namespace engine
