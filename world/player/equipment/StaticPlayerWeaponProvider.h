#pragma once
// The templates of the held objects, rod first, then tool_hook, tool_bag, tool_shovel and
// tool_hatchet: the template of an id is the entry at id - 1. Checked at load: one entry
// per held object, each a template whose root carries an FPObject, and each tool's an FPTool.
//
// Scene data: { "type": "StaticPlayerWeaponProvider", "_data": "assets/PlayerWeapons.json" }
// PlayerWeapons.json: { "_templates": ["player/FP_Rod", ...] }
#include <string>
#include <vector>

#include "core/Game.h"
#include "core/helpers/AssetOrInline.h"
#include "world/player/equipment/PlayerWeaponID.h"

namespace game {

struct PlayerWeaponTemplates {
    std::vector<std::string> _templates;
    void Validate(ReadContext& context) const;
    FIELDS(PlayerWeaponTemplates, _templates)
};

}  // namespace game

GAME_ASSET_OR_INLINE_JSON(PlayerWeaponTemplates)

namespace game {

class StaticPlayerWeaponProvider : public Behaviour {
public:
    // The template name of an id; throws std::out_of_range for None or an id past the list.
    const std::string& operator[](PlayerWeaponID id) const;
    std::size_t Count() const { return _data._templates.size(); }
    FIELDS(StaticPlayerWeaponProvider, _data)

private:
    PlayerWeaponTemplates _data;
};

}  // namespace game
