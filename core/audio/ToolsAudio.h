#pragma once
// A held object's sound as it comes into the hands: played once each time the object is
// switched on (drawn).
//
// Scene data: { "type": "ToolsAudio", "_audioID": "Draw" }
#include "core/Game.h"
#include "core/audio/AudioID.h"

namespace game {

class ToolsAudio : public Behaviour {
public:
    game::AudioID AudioID() const { return _audioID; }
    void OnEnable() override;
    FIELDS(ToolsAudio, _audioID)

private:
    game::AudioID _audioID = game::AudioID::Draw;
};

}  // namespace game
