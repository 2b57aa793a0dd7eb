#pragma once
#include "engine/scene/Behaviour.h"

namespace engine {

// Where the player hears from: spatial sources are louder near it and panned by its right.
class AudioListener : public Behaviour {
public:
    // The most recently enabled listener, or null.
    static AudioListener* Current();
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
