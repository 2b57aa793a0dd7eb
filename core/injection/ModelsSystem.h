#pragma once
// The model registry for scene components that are not injected:
//     auto* storage = ModelsSystem::Instance()->Get<StorageModel>();
//     auto* early = ModelsSystem::Instance()->Get<LootBoxConfigProvider>("_earlyGameLootBoxConfigProvider");
// Scene data fills its fields (a registry row of ModelTypesTable.h), each with the object
// carrying the field's component type:
//     { "type": "ModelsSystem", "_models": [ { "field": "_storageModel", "object": { "ref": "/Core" } } ] }
// Instance() caches the registry and searches the loaded scenes again once the cached one
// was destroyed, so after a reload it answers the new scene's registry.
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/injection/ComponentTypeName.h"

namespace game {

class ModelsSystem : public Behaviour {
public:
    // A field name that must be one of the declared fields whose type's class exists.
    struct FieldName {
        std::string name;
    };
    struct Entry {
        FieldName field;
        Handle<GameObject> object;
        FIELDS(Entry, field, object)
    };

    static ModelsSystem* Instance();

    void Awake() override;

    // The component held by a field, or null (not set, destroyed, or another type).
    template <class T>
    T* Get(std::string_view field) {
        return dynamic_cast<T*>(Field(field));
    }
    // The component of the first field declared with T's type.
    template <class T>
    T* Get() {
        return dynamic_cast<T*>(FirstOfType(ComponentTypeName<T>()));
    }
    Component* Field(std::string_view field);

    FIELDS(ModelsSystem, _models)

private:
    void Build();
    Component* FirstOfType(const std::string& typeName);

    std::vector<Entry> _models;
    std::unordered_map<std::string, Handle<Component>> _fields;
    bool _built = false;
};

}  // namespace game

namespace engine {
template <>
struct JsonTraits<game::ModelsSystem::FieldName> {
    static void Read(game::ModelsSystem::FieldName& value, const Json& json, ReadContext& context);
    static void Write(const game::ModelsSystem::FieldName& value, Json& json) { json::Set(json, value.name); }
};
}  // namespace engine
