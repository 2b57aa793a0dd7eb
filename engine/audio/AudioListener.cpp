/*
 * Keeps the enabled listeners in an engine system, ordered by when they were enabled, so the last
 * entry is the one that sounds are placed against.
 */
#include "engine/audio/AudioListener.h"

#include <algorithm>
#include <vector>

#include "engine/Engine.h"
#include "engine/EngineSystem.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {
namespace {
struct Listeners : EngineSystem {
    std::vector<AudioListener*> enabled;
};
}  // namespace

AudioListener* AudioListener::Current() {
    auto& listeners = Engine::Current().GetSystem<Listeners>().enabled;
    // Disabling the newest listener hands the role back to the one enabled before it.
    return listeners.empty() ? nullptr : listeners.back();
}

void AudioListener::OnEnable() { Engine::Current().GetSystem<Listeners>().enabled.push_back(this); }

void AudioListener::OnDisable() { std::erase(Engine::Current().GetSystem<Listeners>().enabled, this); }

}  // namespace engine

REGISTER_COMPONENT(engine::AudioListener)
