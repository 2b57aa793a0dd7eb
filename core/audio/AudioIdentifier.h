#pragma once
// The sounds an object makes when it is hit; a strike picks one at random.
#include <vector>

#include "core/Game.h"
#include "core/audio/AudioID.h"

namespace game {

class AudioIdentifier : public Behaviour {
public:
    const std::vector<AudioID>& AudioIDs() const { return _audioIDs; }
    FIELDS(AudioIdentifier, _audioIDs)

private:
    std::vector<AudioID> _audioIDs;
};

}  // namespace game
