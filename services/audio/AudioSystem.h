#pragma once
// The scene's one audio system: plays a sound by its identifier, once, unpositioned or at a
// point. Each identifier names a clip of data/sounds/; one without a clip plays nothing.
// OnPlayOnce reports every sound asked for (the headless run is silent).
#include <vector>

#include "services/audio/AudioID.h"

namespace engine {
class AudioSource;
}

namespace game {

class AudioSystem : public Behaviour {
public:
    struct Entry {
        AudioID id = AudioID::None;
        std::string clip;
        FIELDS(Entry, id, clip)
    };

    // The scene's audio system, looked up on first use (again once it was destroyed).
    static AudioSystem* Instance();

    void PlayOnce(AudioID id);
    void PlayOnce(AudioID id, const Vector3& position);

    Event<AudioID> OnPlayOnce;

    FIELDS(AudioSystem, _clips)

private:
    const std::string* ClipOf(AudioID id) const;
    std::vector<Entry> _clips;
};

}  // namespace game
