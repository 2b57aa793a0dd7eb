#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/serialization/JsonFwd.h"

namespace engine {

// Builds objects from scene and template documents. Everything is built
// detached and only handed back when the whole document was read, so a broken
// document leaves nothing behind; the error names the file and JSON path.
//
// A scene:    { "objects": [ OBJECT, ... ] }
// A template: { "object": OBJECT }
// OBJECT:     { "name", "active", "layer", "tag",
//               "transform": { "type"?, "position", "rotation", "scale", ...fields },
//               "components": [ { "type": "Name", "enabled"?, ...fields } ],
//               "children": [ OBJECT, ... ] }
//          or { "template": "Name", "name"?, "active"?, "transform"? } to place a template.
// References point into the same document: { "ref": "/Root/Child", "component"?: "Type" }.
class SceneLoader {
public:
    static std::vector<std::unique_ptr<GameObject>> BuildScene(const Json& document, const std::string& file);
    static std::unique_ptr<GameObject> BuildTemplate(const Json& document, const std::string& file);
    // A detached tree of data/templates/<name>.json, read through the template cache.
    static std::unique_ptr<GameObject> BuildNamedTemplate(const std::string& name);
    // Whether data/templates/<name>.json names a component of the type anywhere in its object
    // tree (not in the templates it places). Read afresh; throws when the file cannot be read.
    static bool TemplateHasComponent(const std::string& name, std::string_view type);
};

// A copy of a template from data/templates/<name>.json, or of a live object,
// placed under parent (or at the root of the active scene) and woken there.
GameObject* Instantiate(const std::string& templateName, Transform* parent = nullptr);
GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr);
// A detached copy of a live object, for pools and loaders.
std::unique_ptr<GameObject> CloneDetached(const GameObject& original);

}  // namespace engine
