#pragma once
// Runs the calls bound in scene data each time it is enabled:
//     { "type": "Starter", "_onEnable": [ { "target": { "ref": "/Door" }, "operation": "SetActive", "argument": true } ] }
#include "core/Game.h"
#include "engine/scene/CallList.h"

namespace game {

class Starter : public Behaviour {
public:
    void OnEnable() override;
    FIELDS(Starter, _onEnable)

private:
    CallList _onEnable;
};

}  // namespace game
