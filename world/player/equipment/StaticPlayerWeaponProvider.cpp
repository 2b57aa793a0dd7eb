#include "world/player/equipment/StaticPlayerWeaponProvider.h"

#include "core/helpers/Provider.h"
#include "engine/app/Assets.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneLoader.h"
#include "world/player/equipment/FPObject.h"

namespace game {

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
            });
        });
    }
}

const std::string& StaticPlayerWeaponProvider::operator[](PlayerWeaponID id) const {
    return _data._templates[detail::ProviderIndex(id, _data._templates.size())];
}

REGISTER_COMPONENT(game::StaticPlayerWeaponProvider)

}  // namespace game
