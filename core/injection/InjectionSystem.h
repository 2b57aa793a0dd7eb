#pragma once
// The injection container: a table from a type to its one instance on the main scene.
//
// Scene data lists the links, each a declared type (a linked row of ModelTypesTable.h, see
// InjectionLinkTable.h) and the object carrying that component:
//     { "type": "InjectionSystem",
//       "_links": [ { "type": "StorageModel", "object": { "ref": "/Core" } }, ... ] }
// The table is built when the component wakes: every declared type whose class exists gets
// a key (null when the scene links nothing for it), and the container links itself.
// Inject(object) fills every Inject<T> member of the object. A type without a key is looked
// up once among the loaded scenes (an active component of the type) and the answer, found or
// not, is kept for the life of the scene. A member that receives null logs one warning
// naming the type and the receiving class.
#include <set>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/injection/Inject.h"

namespace game {

class InjectionSystem : public Behaviour {
public:
    // A type name that must be one of the declared injectable types with an existing class.
    struct LinkType {
        std::string name;
    };
    struct Link {
        LinkType type;
        Handle<GameObject> object;
        FIELDS(Link, type, object)
    };

    void Awake() override;

    // Fills every injectable member of the object.
    void Inject(Injectable& object);

    // The object registered for T, searching the scenes once when T has no key.
    template <class T>
    T* GetLink() {
        class Probe : public Injectable {
        public:
            game::Inject<T> slot{this};
        } probe;
        return dynamic_cast<T*>(Resolve(probe.slot));
    }
    // Whether the table holds a key for the type (registered or cached search).
    bool HasKey(std::type_index type) const { return _table.contains(type); }
    std::unordered_map<std::type_index, Handle<Object>>& Links() { return _table; }
    void SetLinks(std::unordered_map<std::type_index, Handle<Object>> links) { _table = std::move(links); }
    // How many scene searches ran: each unregistered type is searched once.
    int SearchCount() const { return _searchCount; }

    FIELDS(InjectionSystem, _links)

private:
    void BuildLinks();
    Object* Resolve(InjectSlot& slot);

    std::vector<Link> _links;
    std::unordered_map<std::type_index, Handle<Object>> _table;
    std::set<std::pair<std::string, std::string>> _warned;
    int _searchCount = 0;
    bool _built = false;
};

}  // namespace game

namespace engine {
template <>
struct JsonTraits<game::InjectionSystem::LinkType> {
    static void Read(game::InjectionSystem::LinkType& value, const Json& json, ReadContext& context);
    static void Write(const game::InjectionSystem::LinkType& value, Json& json) { json::Set(json, value.name); }
};
}  // namespace engine
