#pragma once
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/EngineSystem.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// A picture cut from a texture: a rectangle in texture pixels.
struct Sprite {
    std::string name;
    std::string texture;  // path under data/
    Rect rect;
};

// A sheet of sprites, data/sprites/<Name>.json:
//   { "texture": "sprites/Icons.png", "sprites": [ { "name": "coin", "rect": [x, y, w, h] }, ... ] }
// Sprites are numbered in file order; rich text's <sprite=N> picks the Nth.
struct SpriteSheet {
    std::string name;
    std::string texture;
    std::vector<Sprite> sprites;
    const Sprite* Find(const std::string& spriteName) const;
    const Sprite* At(int index) const;
};

// Loaded sheets, cached for the run. A sprite is named "Sheet/sprite".
class SpriteLibrary : public EngineSystem {
public:
    static SpriteLibrary& Current();
    // The sheet, or null (logged once) when it is missing or broken.
    const SpriteSheet* Sheet(const std::string& name);
    // The sheet of data/sprites/<name>.json; throws DataError naming the file and JSON path
    // when it is missing or broken (the start's check of the shipped data).
    const SpriteSheet& Load(const std::string& name);
    // A sprite by "Sheet/sprite", or null.
    const Sprite* Find(const std::string& qualifiedName);

private:
    std::unordered_map<std::string, std::unique_ptr<SpriteSheet>> _sheets;  // null: failed to load
};

}  // namespace engine
