/*
 * Builds a type-to-instance table from the scene's links and fills injectable members from it.
 * Inject walks an object's slots, Resolve answers each from the table or by one scene search, and
 * the slot checks the type when it takes the object. Reading a link accepts only type names that
 * are both declared and registered.
 */
#include "core/injection/InjectionSystem.h"

#include <unordered_set>

#include "core/injection/InjectionLinkTable.h"
#include "engine/serialization/Json.h"

namespace game {

namespace {
bool IsDeclaredLinkType(std::string_view name) {
    for (const auto& declaration : InjectionLinkDeclarations())
        if (declaration.type == name) return true;
    return false;
}
}  // namespace

void InjectionSystem::Awake() { BuildLinks(); }

void InjectionSystem::BuildLinks() {
    // Both Awake and Resolve call this, so an injection that comes before Awake still finds a full
    // table.
    if (_built) return;
    _built = true;
    _table.clear();
    std::unordered_set<std::string> linked;
    for (std::size_t i = 0; i < _links.size(); ++i) {
        const Link& link = _links[i];
        const ComponentType* type = ComponentRegistry::Find(link.type.name);
        if (!type) continue;  // refused when the scene was read
        if (!linked.insert(link.type.name).second) {
            Log::Error("InjectionSystem: " + link.type.name + " is linked twice; the first link holds");
            continue;
        }
        Component* instance = nullptr;
        if (GameObject* object = link.object.Get()) {
            instance = FindRegisteredComponent(*object, link.type.name);
            if (!instance) Log::Error("InjectionSystem: " + object->Path() + " has no " + link.type.name);
        }
        // A link whose object or component is absent still gets a key, with null, so Resolve
        // returns null for it and does not search the scenes.
        _table[type->type] = Handle<Object>(instance);
    }
    // Every declared type whose class exists has a key, linked or not; the container links itself.
    for (const auto& declaration : InjectionLinkDeclarations()) {
        const ComponentType* type = ComponentRegistry::Find(std::string(declaration.type));
        if (type && !_table.contains(type->type)) _table[type->type] = Handle<Object>();
    }
    // Runs after the loop above, which may have given this type a null key; an explicit link in
    // scene data is kept.
    if (!linked.contains("InjectionSystem")) _table[std::type_index(typeid(InjectionSystem))] = Handle<Object>(this);
}

Object* InjectionSystem::Resolve(InjectSlot& slot) {
    BuildLinks();
    auto found = _table.find(slot.Type());
    if (found != _table.end()) return found->second.Get();
    ++_searchCount;
    Object* searched = slot.Search();
    // A null answer is stored too, so later requests for this type skip the search.
    _table[slot.Type()] = Handle<Object>(searched);
    return searched;
}

void InjectionSystem::Inject(Injectable& object) {
    for (InjectSlot* slot : object.InjectSlots()) {
        Object* target = Resolve(*slot);
        if (!slot->Assign(target)) {
            Log::Error("InjectionSystem: the link for " + slot->TypeName() + " holds an object of another type");
            // Clears the member, and the null target below then leads to the warning as well.
            slot->Assign(nullptr);
            target = nullptr;
        }
        if (!target) {
            const std::string receiver = TypeNameOf(typeid(object));
            // The set holds pairs, so many objects of one class missing the same type log one
            // warning.
            if (_warned.emplace(slot->TypeName(), receiver).second)
                Log::Warning("InjectionSystem: nothing to inject as " + slot->TypeName() + " into " + receiver);
        }
    }
}

REGISTER_COMPONENT(InjectionSystem)

}  // namespace game

namespace engine {
void JsonTraits<game::InjectionSystem::LinkType>::Read(game::InjectionSystem::LinkType& value, const Json& json,
                                                       ReadContext& context) {
    if (!json.is_string()) context.Fail(std::string("expected a type name, got ") + JsonTypeName(json));
    const std::string name = json.get<std::string>();
    if (!game::IsDeclaredLinkType(name)) context.Fail("\"" + name + "\" is not an injectable type");
    if (!ComponentRegistry::Find(name)) context.Fail("\"" + name + "\" has no class yet");
    value.name = name;
}
}  // namespace engine
