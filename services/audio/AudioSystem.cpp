/*
 * Plays sounds by identifier, looking each up in the scene's clip list. Both PlayOnce forms report
 * first and then play; unpositioned sounds share one AudioSource on this object.
 */
#include "services/audio/AudioSystem.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneManager.h"

namespace game {

AudioSystem* AudioSystem::Instance() {
    static Handle<AudioSystem> cached;
    if (!cached) cached = SceneManager::FindObjectOfType<AudioSystem>();
    return cached.Get();
}

const std::string* AudioSystem::ClipOf(AudioID id) const {
    // An entry with an empty clip is passed over, so a later one with the same id can supply it.
    for (const Entry& entry : _clips)
        if (entry.id == id && !entry.clip.empty()) return &entry.clip;
    return nullptr;
}

void AudioSystem::PlayOnce(AudioID id) {
    OnPlayOnce.Invoke(id);
    const std::string* clip = ClipOf(id);
    if (!clip) return;
    AudioSource* source = GetComponent<AudioSource>();
    // Added at the first sound that needs it, then found again by GetComponent.
    if (!source) source = GetGameObject().AddComponent<AudioSource>();
    source->PlayOneShot(*clip);
}

void AudioSystem::PlayOnce(AudioID id, const Vector3& position) {
    OnPlayOnce.Invoke(id);
    if (const std::string* clip = ClipOf(id)) AudioSource::PlayClipAtPoint(*clip, position);
}

}  // namespace game

REGISTER_COMPONENT(game::AudioSystem)
