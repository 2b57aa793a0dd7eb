#include "world/player/equipment/StaticPlayerWeaponProvider.h"

#include "core/helpers/Provider.h"
#include "engine/app/Assets.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneLoader.h"
#include "engine/serialization/Json.h"
#include "world/player/equipment/FPObject.h"

namespace game {
namespace {

// By registered name: the tools' class lives in a layer above this one.
bool HasComponentNamed(const GameObject& object, const std::string& typeName) {
    const ComponentType* type = ComponentRegistry::Find(typeName);
    if (!type) return false;
    for (const auto& component : object.Components())
        if (type->isInstance(*component)) return true;
    return false;
}

}  // namespace

void PlayerWeaponTemplates::Validate(ReadContext& context) const {
    const std::size_t wanted = EnumEntries<PlayerWeaponID>().size() - 1;  // every member but None
    if (_templates.size() != wanted)
        context.Fail("expected " + std::to_string(wanted) + " templates (rod, tool_hook, tool_bag, tool_shovel, "
                     "tool_hatchet), got " + std::to_string(_templates.size()));
    for (std::size_t i = 0; i < _templates.size(); ++i) {
        context.At("_templates", [&] {
            context.At(i, [&] {
                const std::string file = "templates/" + _templates[i] + ".json";
                const auto object = SceneLoader::BuildTemplate(Assets::LoadJson(file), file);
                if (!object->GetComponent<FPObject>()) context.Fail(file + " has no FPObject on its root");
                // Every slot after the rod's is a tool's: drawn from the tool bar, it strikes and wears.
                if (i > 0 && !HasComponentNamed(*object, "FPTool")) context.Fail(file + " has no FPTool on its root");
            });
        });
    }
}

const std::string& StaticPlayerWeaponProvider::operator[](PlayerWeaponID id) const {
    return _data._templates[detail::ProviderIndex(id, _data._templates.size())];
}

REGISTER_COMPONENT(game::StaticPlayerWeaponProvider)

}  // namespace game
