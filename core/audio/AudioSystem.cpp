#include "core/audio/AudioSystem.h"

#include <set>

#include "core/helpers/Format.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneManager.h"

namespace game {

void AudiosTable::Validate(ReadContext& context) const {
    std::set<AudioID> seen;
    for (std::size_t i = 0; i < _clips.size(); ++i) {
        const AudioClipEntry& entry = _clips[i];
        context.At("_clips", [&] {
            context.At(i, [&] {
                if (entry.id == AudioID::None) context.Fail("None has no sound");
                if (EnumName(entry.id).empty()) context.Fail(ToText(entry.id) + " is no AudioID member");
                if (!seen.insert(entry.id).second) context.Fail(EnumToString(entry.id) + " is listed twice");
                if (entry.clip.empty()) context.Fail("no clip for " + EnumToString(entry.id));
                AudioClip::Load(entry.clip);  // a missing or broken file fails with its name
            });
        });
    }
}

const std::string* AudiosTable::ClipOf(AudioID id) const {
    for (const auto& entry : _clips)
        if (entry.id == id) return &entry.clip;
    return nullptr;
}

AudioSystem* AudioSystem::Instance() {
    static Handle<AudioSystem> instance;
    if (!instance) instance.Reset(SceneManager::FindObjectOfType<AudioSystem>());
    return instance.Get();
}

const std::string* AudioSystem::Clip(AudioID id) {
    const std::string* clip = _table.ClipOf(id);
    if (!clip) Log::Warning("AudioSystem: no sound for " + EnumToString(id));
    return clip;
}

AudioSource* AudioSystem::Source() {
    if (!_source) {
        _source.Reset(GetComponent<AudioSource>());
        if (!_source) _source.Reset(GetGameObject().AddComponent<AudioSource>());
    }
    return _source.Get();
}

void AudioSystem::PlayOnce(AudioID id) {
    if (const std::string* clip = Clip(id)) {
        Source()->PlayOneShot(*clip);
        OnPlayed.Invoke(id);
    }
}

void AudioSystem::PlayOnce(AudioID id, const Vector3& position) {
    if (const std::string* clip = Clip(id)) {
        AudioSource::PlayClipAtPoint(*clip, position);
        OnPlayed.Invoke(id);
    }
}

REGISTER_COMPONENT(game::AudioSystem)

}  // namespace game
