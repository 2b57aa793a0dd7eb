/*
 * Turns scene and template JSON into detached trees of game objects, and copies existing trees.
 * Builder walks the JSON recursively, while references between objects are gathered in a list and
 * resolved by path once the whole document is built. Placed templates are built as documents of
 * their own, with their own reference list, and then adjusted by the placement. Cloning also takes
 * two passes: structure first, then fields. Nothing is active until GameObject::Attach puts the
 * finished tree into a loaded scene, which Instantiate does as its last step.
 */
#include "engine/scene/SceneLoader.h"

#include <algorithm>
#include <unordered_map>

#include "engine/Engine.h"
#include "engine/app/Assets.h"
#include "engine/app/Log.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManagerState.h"

namespace engine {
namespace {

// Builds objects from JSON within one document. The context tracks the JSON path for error
// messages through nested At calls, and the code after each Fail relies on Fail not returning.
struct Builder {
    ReadContext& context;
    std::vector<PendingReference>& references;

    std::unique_ptr<GameObject> Build(const Json& json) {
        if (!json.is_object()) context.Fail(std::string("expected an object, got ") + JsonTypeName(json));
        // An object with "template" takes a different set of keys, so it branches off before the
        // key check below.
        if (json.contains("template")) return BuildPlaced(json);
        for (auto it = json.begin(); it != json.end(); ++it) {
            static const char* known[] = {"name", "active", "layer", "tag", "transform", "components", "children"};
            bool isKnown = false;
            for (const char* key : known) isKnown = isKnown || it.key() == key;
            // A misspelt key such as "componets" stops the load here instead of being silently
            // dropped.
            if (!isKnown) context.At(it.key(), [&] { context.Fail("unknown member of an object"); });
        }
        std::string name = "GameObject";
        if (json.contains("name")) context.At("name", [&] { ReadJson(name, json["name"], context); });

        // The transform's type has to be known before the object exists, because the constructor
        // takes the transform and AddComponent refuses one later. Its fields are read further
        // down, once the object is there. When no type is given this stays null and the
        // constructor makes a plain Transform.
        std::unique_ptr<Transform> transform;
        if (json.contains("transform")) {
            const Json& transformJson = json["transform"];
            context.At("transform", [&] {
                if (!transformJson.is_object()) context.Fail("expected an object");
                if (transformJson.contains("type")) {
                    std::string typeName;
                    context.At("type", [&] { ReadJson(typeName, transformJson["type"], context); });
                    const ComponentType* type = ComponentRegistry::Find(typeName);
                    if (!type || !type->create)
                        context.At("type", [&] { context.Fail("unknown transform type " + typeName); });
                    auto created = type->create();
                    if (!dynamic_cast<Transform*>(created.get()))
                        context.At("type", [&] { context.Fail(typeName + " is not a transform"); });
                    // The dynamic_cast above has proved the type, so the static_cast holds.
                    // Ownership passes from the component pointer to the transform pointer without
                    // a gap.
                    transform.reset(static_cast<Transform*>(created.release()));
                }
            });
        }
        auto object = GameObject::CreateDetached(std::move(name), std::move(transform));
        if (json.contains("active")) {
            bool active = true;
            context.At("active", [&] { ReadJson(active, json["active"], context); });
            object->SetActive(active);  // detached: no hooks run
        }
        if (json.contains("layer")) {
            int layer = 0;
            context.At("layer", [&] {
                // A layer by number or by its name in the physics layers asset.
                if (json["layer"].is_string()) {
                    const std::string layerName = json["layer"].get<std::string>();
                    layer = PhysicsLayers::NameToLayer(layerName);
                    // NameToLayer signals an unknown name with a negative number, which is caught
                    // here so that the message can quote the name.
                    if (layer < 0) context.Fail("unknown layer \"" + layerName + "\"");
                } else {
                    ReadJson(layer, json["layer"], context);
                }
            });
            // Applies to layers given by number as well as by name: 0 and 31 pass, -1 and 32 fail.
            if (layer < 0 || layer > 31) context.At("layer", [&] { context.Fail("a layer is 0..31"); });
            object->SetLayer(layer);
        }
        if (json.contains("tag")) {
            std::string tag;
            context.At("tag", [&] { ReadJson(tag, json["tag"], context); });
            object->SetTag(std::move(tag));
        }
        if (json.contains("transform")) context.At("transform", [&] { ReadTransform(*object, json["transform"]); });
        if (json.contains("components")) {
            const Json& components = json["components"];
            context.At("components", [&] {
                if (!components.is_array()) context.Fail("expected an array of components");
                for (std::size_t i = 0; i < components.size(); ++i)
                    context.At(i, [&] { ReadComponent(*object, components[i]); });
            });
        }
        if (json.contains("children")) {
            const Json& children = json["children"];
            context.At("children", [&] {
                if (!children.is_array()) context.Fail("expected an array of objects");
                // Each child is built whole, with its own subtree, before it is linked to this
                // object. The index goes into the error path, so a failure names the exact child.
                for (std::size_t i = 0; i < children.size(); ++i)
                    context.At(i, [&] { AdoptChild(*object, Build(children[i])); });
            });
        }
        return object;
    }

    void ReadTransform(GameObject& object, const Json& json) {
        Transform& transform = object.GetTransform();
        // Position and scale start from the current values, so a placement that leaves them out
        // keeps those of the template.
        Vector3 position = transform.LocalPosition();
        Vector3 euler{0, 0, 0};
        Vector3 scale = transform.LocalScale();
        // Collects the keys that the base transform does not handle, for the reader of the
        // registered type. "type" is left out, since Build has already used it to create the
        // transform.
        Json fields = Json::object();
        for (auto it = json.begin(); it != json.end(); ++it) {
            const std::string& key = it.key();
            if (key == "position")
                context.At(key, [&] { ReadJson(position, it.value(), context); });
            else if (key == "rotation")
                context.At(key, [&] { ReadJson(euler, it.value(), context); });
            else if (key == "scale")
                context.At(key, [&] { ReadJson(scale, it.value(), context); });
            else if (key != "type")
                fields[key] = it.value();
        }
        transform.SetLocalPosition(position);
        transform.SetLocalEulerAngles(euler);
        transform.SetLocalScale(scale);
        // A transform with just the basic keys never needs a registry entry. Extra keys do,
        // because only the registered type can read them.
        if (!fields.empty()) {
            const ComponentType* type = ComponentRegistry::TypeOf(transform);
            if (!type) context.Fail("unknown field of Transform");
            type->read(transform, fields, context);
        }
    }

    void ReadComponent(GameObject& object, const Json& json) {
        if (!json.is_object() || !json.contains("type") || !json["type"].is_string())
            context.Fail("expected a component {\"type\": \"Name\", ...}");
        const std::string typeName = json["type"].get<std::string>();
        const ComponentType* type = ComponentRegistry::Find(typeName);
        if (!type || !type->create) context.At("type", [&] { context.Fail("unknown component type " + typeName); });
        auto component = type->create();
        // Transforms are refused here with the JSON path at hand; AddComponent would only log an
        // error and drop the component.
        if (dynamic_cast<Transform*>(component.get()))
            context.At("type", [&] { context.Fail("the transform goes in \"transform\", not in the components"); });
        if (json.contains("enabled")) {
            // Only a Behaviour has an enabled flag, so "enabled" on any other component is an
            // error, even when its value is true.
            auto* behaviour = dynamic_cast<Behaviour*>(component.get());
            if (!behaviour) context.At("enabled", [&] { context.Fail(typeName + " cannot be disabled"); });
            bool enabled = true;
            context.At("enabled", [&] { ReadJson(enabled, json["enabled"], context); });
            behaviour->SetEnabled(enabled);  // not awake yet: no hooks run
        }
        // The reader receives the whole JSON object, "type" and "enabled" included. The fields are
        // filled in before the component joins the object.
        type->read(*component, json, context);
        object.AddComponent(std::move(component));
    }

    // Builds the named template and then applies the placement's overrides to its root. Only the
    // root can be changed this way; components, children, layer and tag stay as the template has
    // them.
    std::unique_ptr<GameObject> BuildPlaced(const Json& json) {
        std::string templateName;
        context.At("template", [&] { ReadJson(templateName, json["template"], context); });
        std::unique_ptr<GameObject> object;
        try {
            object = BuildTemplateNamed(templateName);
        } catch (const DataError& error) {
            // The error carries the template's own message but is raised again at the placement,
            // so the text leads from the outer file to the inner one. With nested templates each
            // level adds its own "in template" part.
            context.At("template",
                       [&] { context.Fail(std::string("in template ") + templateName + ": " + error.what()); });
        }
        for (auto it = json.begin(); it != json.end(); ++it) {
            const std::string& key = it.key();
            if (key == "template") continue;
            if (key == "name")
                context.At(key, [&] {
                    std::string name;
                    ReadJson(name, it.value(), context);
                    // Renaming cannot break references inside the template, because they were
                    // resolved while the root still had its original name. References from the
                    // placing document are resolved later and must use the new name.
                    object->SetName(std::move(name));
                });
            else if (key == "active")
                context.At(key, [&] {
                    bool active = true;
                    ReadJson(active, it.value(), context);
                    object->SetActive(active);
                });
            else if (key == "transform")
                context.At(key, [&] { ReadTransform(*object, it.value()); });
            else
                context.At(key, [&] { context.Fail("a placed template takes only name, active and transform"); });
        }
        return object;
    }

    // A detached tree has no loaded scene, so attaching runs no hooks.
    static void AdoptChild(GameObject& parent, std::unique_ptr<GameObject> child) {
        GameObject::Attach(std::move(child), &parent.GetTransform(), nullptr);
    }
    static std::unique_ptr<GameObject> BuildTemplateNamed(const std::string& name);
};

// Does the work of Scene::Find on a bare list, because the roots do not belong to a scene yet.
// With "/A/B/C" it looks for B/C below each root named A until one has it.
GameObject* FindInRoots(const std::vector<std::unique_ptr<GameObject>>& roots, std::string_view path) {
    while (!path.empty() && path.front() == '/') path.remove_prefix(1);
    const std::size_t slash = path.find('/');
    const std::string_view rootName = path.substr(0, slash);
    for (const auto& root : roots) {
        if (root->Name() != rootName) continue;
        if (slash == std::string_view::npos) return root.get();
        if (Transform* found = root->GetTransform().Find(path.substr(slash + 1))) return &found->GetGameObject();
    }
    return nullptr;
}

// Must run after the whole document is built, so that a reference may point to an object that
// comes later in the file. The first failure throws, with the JSON path where the reference was
// written.
void ResolveReferences(const std::vector<std::unique_ptr<GameObject>>& roots, std::vector<PendingReference>& references,
                       const std::string& file) {
    for (auto& reference : references) {
        GameObject* target = FindInRoots(roots, reference.path);
        if (!target) throw DataError(file, reference.jsonPath, "no object at " + reference.path);
        // assign reports a problem as text, for which the path alone is not enough: the object
        // exists but does not suit the reference. An empty string means success.
        const std::string error = reference.assign(*target, reference.component);
        if (!error.empty()) throw DataError(file, reference.jsonPath, error);
    }
}

// Builds a template with a context and reference list of its own. Its references are therefore
// looked up only inside its own tree, and their paths begin with the name of the template's root.
std::unique_ptr<GameObject> BuildTemplateDocument(const Json& document, const std::string& file) {
    ReadContext context(file);
    std::vector<PendingReference> references;
    context.SetReferenceSink(&references);
    if (!document.is_object() || !document.contains("object")) context.Fail("a template is {\"object\": {...}}");
    std::unique_ptr<GameObject> root;
    context.At("object", [&] {
        Builder builder{context, references};
        root = builder.Build(document["object"]);
    });
    // The single root is wrapped in a list so that templates and scenes can share
    // ResolveReferences, and is then moved out again.
    std::vector<std::unique_ptr<GameObject>> roots;
    roots.push_back(std::move(root));
    ResolveReferences(roots, references, file);
    return std::move(roots.front());
}

// Every call builds a new tree, but the parsed document is kept in templateCache, so placing a
// template many times loads its file through Assets once while it stays cached. Nested placements
// come back here through Build and BuildPlaced.
std::unique_ptr<GameObject> Builder::BuildTemplateNamed(const std::string& name) {
    const std::string relative = "templates/" + name + ".json";
    // The templates being built, outermost first: one that places itself, or a cycle, is an error.
    static std::vector<std::string> building;
    // If A places B and B places A, the list holds A and B when A comes up again, and the message
    // ends in "A -> B -> A". Without this check the recursion would not end. Placing the same
    // template twice side by side is fine, because the first build has left the list by then.
    if (std::find(building.begin(), building.end(), name) != building.end()) {
        std::string cycle;
        for (const auto& outer : building) cycle += outer + " -> ";
        throw DataError(Assets::PathOf(relative).string(), "", "the template places itself: " + cycle + name);
    }
    building.push_back(name);
    // The destructor takes the name off on every way out, exceptions included. Otherwise a
    // template that failed once would be reported as placing itself the next time.
    struct Leave {
        ~Leave() { building.pop_back(); }
    } leave;
    auto& cache = Engine::Current().GetScenes().templateCache;
    auto it = cache.find(name);
    if (it == cache.end()) it = cache.emplace(name, Assets::LoadJson(relative)).first;
    return BuildTemplateDocument(it->second, Assets::PathOf(relative).string());
}

// First pass of cloning: recreates the objects, components and hierarchy, and records which copy
// belongs to which original. Fields of registered types are not copied here, only noted in pairs
// for CloneDetached. The copy must be detached, so that SetActive and AddComponent reach no hooks.
void CloneStructure(const GameObject& original, GameObject& copy, CloneMap& map,
                    std::vector<std::pair<const Component*, Component*>>& pairs) {
    map.Add(&original, &copy);
    map.Add(&original.GetTransform(), &copy.GetTransform());
    pairs.emplace_back(&original.GetTransform(), &copy.GetTransform());
    copy.SetLayer(original.Layer());
    copy.SetTag(original.Tag());
    copy.SetActive(original.ActiveSelf());
    copy.GetTransform().SetLocalPosition(original.GetTransform().LocalPosition());
    copy.GetTransform().SetLocalRotation(original.GetTransform().LocalRotation());
    copy.GetTransform().SetLocalScale(original.GetTransform().LocalScale());
    for (const auto& component : original.Components()) {
        // The copy got its transform when it was created, and the pair for it is already recorded
        // above.
        if (component.get() == &original.GetTransform()) continue;
        const ComponentType* type = ComponentRegistry::TypeOf(*component);
        if (!type || !type->create) {
            Log::Error("Cannot copy " + component->TypeName() + " of " + original.Path() +
                       ": the type is not registered");
            // The clone goes on without this component. It gets no entry in the map either.
            continue;
        }
        auto created = type->create();
        if (auto* behaviour = dynamic_cast<const Behaviour*>(component.get()))
            static_cast<Behaviour&>(*created).SetEnabled(behaviour->Enabled());
        // Both pointers are recorded before the move into AddComponent and stay valid after it,
        // since only the unique_ptr moves.
        map.Add(component.get(), created.get());
        pairs.emplace_back(component.get(), created.get());
        copy.AddComponent(std::move(created));
    }
    for (const auto& child : original.Children()) {
        std::unique_ptr<Transform> transform;
        // Creates the same kind of transform as the original child has. If the type cannot be
        // created, the pointer stays null and the child gets a plain Transform.
        if (const ComponentType* type = ComponentRegistry::TypeOf(child->GetTransform()); type && type->create)
            transform.reset(static_cast<Transform*>(type->create().release()));
        auto childCopy = GameObject::CreateDetached(child->Name(), std::move(transform));
        // The raw pointer is needed because AdoptChild takes the ownership. Children are appended
        // one by one, so the copy keeps their order.
        GameObject* raw = childCopy.get();
        Builder::AdoptChild(copy, std::move(childCopy));
        CloneStructure(*child, *raw, map, pairs);
    }
}

}  // namespace

// Returns the roots detached, in file order; the caller decides which scene they join. If anything
// fails, the exception destroys the roots built so far.
std::vector<std::unique_ptr<GameObject>> SceneLoader::BuildScene(const Json& document, const std::string& file) {
    ReadContext context(file);
    std::vector<PendingReference> references;
    context.SetReferenceSink(&references);
    if (!document.is_object() || !document.contains("objects") || !document["objects"].is_array())
        context.Fail("a scene is {\"objects\": [...]}");
    // "name" is accepted but not read here.
    for (auto it = document.begin(); it != document.end(); ++it)
        if (it.key() != "objects" && it.key() != "name")
            context.At(it.key(), [&] { context.Fail("unknown member of a scene"); });
    std::vector<std::unique_ptr<GameObject>> roots;
    const Json& objects = document["objects"];
    context.At("objects", [&] {
        Builder builder{context, references};
        for (std::size_t i = 0; i < objects.size(); ++i)
            context.At(i, [&] { roots.push_back(builder.Build(objects[i])); });
    });
    // All roots share one reference list, so the first root can refer to an object under the last
    // one.
    ResolveReferences(roots, references, file);
    return roots;
}

// Builds from a document the caller already holds, without touching templateCache. The file name
// serves the error messages.
std::unique_ptr<GameObject> SceneLoader::BuildTemplate(const Json& document, const std::string& file) {
    return BuildTemplateDocument(document, file);
}

std::unique_ptr<GameObject> SceneLoader::BuildNamedTemplate(const std::string& name) {
    return Builder::BuildTemplateNamed(name);
}

namespace {
// Searches the raw JSON depth first without creating any objects. Malformed parts, such as a
// "children" that is not an array, count as no match instead of raising an error.
bool DocumentHasComponent(const Json& object, std::string_view type) {
    if (!object.is_object()) return false;
    if (auto components = object.find("components"); components != object.end() && components->is_array())
        for (const Json& component : *components)
            if (component.is_object() && component.value("type", "") == type) return true;
    if (auto children = object.find("children"); children != object.end() && children->is_array())
        for (const Json& child : *children)
            if (DocumentHasComponent(child, type)) return true;
    return false;
}
}  // namespace

bool SceneLoader::TemplateHasComponent(const std::string& name, std::string_view type) {
    // When the document has no "object" member, the default is a null Json, and the search returns
    // false.
    return DocumentHasComponent(Assets::LoadJson("templates/" + name + ".json").value("object", Json()), type);
}

std::unique_ptr<GameObject> CloneDetached(const GameObject& original) {
    std::unique_ptr<Transform> transform;
    // The root's transform has to be created before its object, just as CloneStructure does for
    // each child.
    if (const ComponentType* type = ComponentRegistry::TypeOf(original.GetTransform()); type && type->create)
        transform.reset(static_cast<Transform*>(type->create().release()));
    auto copy = GameObject::CreateDetached(original.Name(), std::move(transform));
    CloneMap map;
    std::vector<std::pair<const Component*, Component*>> pairs;
    CloneStructure(original, *copy, map, pairs);
    // Fields are copied once every copy exists, so references inside the tree point into the copy.
    for (auto& [from, to] : pairs)
        if (const ComponentType* type = ComponentRegistry::TypeOf(*from)) type->copy(*from, *to, map);
    return copy;
}

// Without a parent the new object becomes a root of the active scene. Attach activates it, and by
// then the template's references are resolved.
GameObject* Instantiate(const std::string& templateName, Transform* parent) {
    auto object = Builder::BuildTemplateNamed(templateName);
    return GameObject::Attach(std::move(object), parent, parent ? nullptr : SceneManager::ActiveSceneForNewObjects());
}

GameObject* Instantiate(const GameObject& original, Transform* parent) {
    // The copy stays detached until all fields are in place, so even a clone of an active object
    // is complete before World activates it.
    auto copy = CloneDetached(original);
    return GameObject::Attach(std::move(copy), parent, parent ? nullptr : SceneManager::ActiveSceneForNewObjects());
}

}  // namespace engine
