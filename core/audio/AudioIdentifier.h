#pragma once
// The sounds an object makes when a tool hits it; a strike picks one at random. An object
// without one, or with none listed, is hit in silence.
//
// Scene data: { "type": "AudioIdentifier", "_audioID": ["BushHit"] }
#include <vector>

#include "core/Game.h"
#include "core/audio/AudioID.h"

namespace game {

class AudioIdentifier : public Behaviour {
public:
    const std::vector<game::AudioID>& AudioID() const { return _audioID; }
    FIELDS(AudioIdentifier, _audioID)

private:
    std::vector<game::AudioID> _audioID;
};

}  // namespace game
