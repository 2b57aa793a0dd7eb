/*
 * Turns the scene's list of entries into a map from field name to component handle and answers
 * lookups from it. Reading the scene checks each name against the field table. The map is built
 * once, by Awake or by the first Field call, whichever comes first, so a caller that runs before
 * Awake still gets its component. A lookup by type finds a field name in the table and then takes
 * the same path.
 */
#include "core/injection/ModelsSystem.h"

#include "core/injection/ModelsFieldTable.h"
#include "engine/scene/SceneManager.h"
#include "engine/serialization/Json.h"

namespace game {

namespace {
Handle<ModelsSystem> cachedInstance;

const ModelsFieldDeclaration* FindField(std::string_view field) {
    for (const auto& declaration : ModelsFieldDeclarations())
        if (declaration.field == field) return &declaration;
    return nullptr;
}
}  // namespace

ModelsSystem* ModelsSystem::Instance() {
    if (!cachedInstance) cachedInstance.Reset(SceneManager::FindObjectOfType<ModelsSystem>());
    return cachedInstance.Get();
}

void ModelsSystem::Awake() { Build(); }

void ModelsSystem::Build() {
    if (_built) return;
    _built = true;
    for (const Entry& entry : _models) {
        const ModelsFieldDeclaration* declaration = FindField(entry.field.name);
        if (!declaration) continue;  // refused when the scene was read
        if (_fields.contains(entry.field.name)) {
            Log::Error("ModelsSystem: " + entry.field.name + " is set twice; the first holds");
            continue;
        }
        Component* component = nullptr;
        if (GameObject* object = entry.object.Get()) {
            component = FindRegisteredComponent(*object, std::string(declaration->type));
            if (!component) Log::Error("ModelsSystem: " + object->Path() + " has no " + std::string(declaration->type));
        }
        // A null handle is stored too, so the name counts as set: a later entry for the same field
        // is refused even when the first one's object was missing or lacked the component.
        _fields[entry.field.name] = Handle<Component>(component);
    }
}

Component* ModelsSystem::Field(std::string_view field) {
    Build();
    auto found = _fields.find(std::string(field));
    return found == _fields.end() ? nullptr : found->second.Get();
}

// Stops at the first row of the type even when that field is unset. Of two fields sharing a type,
// the second is reached only by its name.
Component* ModelsSystem::FirstOfType(const std::string& typeName) {
    for (const auto& declaration : ModelsFieldDeclarations())
        if (declaration.type == typeName) return Field(declaration.field);
    return nullptr;
}

REGISTER_COMPONENT(ModelsSystem)

}  // namespace game

namespace engine {
void JsonTraits<game::ModelsSystem::FieldName>::Read(game::ModelsSystem::FieldName& value, const Json& json,
                                                     ReadContext& context) {
    if (!json.is_string()) context.Fail(std::string("expected a field name, got ") + JsonTypeName(json));
    const std::string name = json.get<std::string>();
    const game::ModelsFieldDeclaration* declaration = game::FindField(name);
    // The next check dereferences declaration, so it relies on Fail not returning.
    if (!declaration) context.Fail("\"" + name + "\" is not a field of the model registry");
    if (!ComponentRegistry::Find(std::string(declaration->type)))
        context.Fail("\"" + name + "\" holds " + std::string(declaration->type) + ", which has no class yet");
    value.name = name;
}
}  // namespace engine
