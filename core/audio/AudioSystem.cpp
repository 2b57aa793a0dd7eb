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

const AudioClipEntry* AudiosTable::EntryOf(AudioID id) const {
    for (const auto& entry : _clips)
        if (entry.id == id) return &entry;
    return nullptr;
}

const std::string* AudiosTable::ClipOf(AudioID id) const {
    const AudioClipEntry* entry = EntryOf(id);
    return entry ? &entry->clip : nullptr;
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

Transform& AudioSystem::Container(Handle<GameObject>& container, const char* name) {
    if (!container) container.Reset(GameObject::Create(name, &GetTransform()));
    return container->GetTransform();
}

AudioObjectPtr AudioSystem::CreateAudio(AudioID id) {
    const AudioClipEntry* entry = _table.EntryOf(id);
    if (!entry) {
        Log::Warning("AudioSystem: no sound for " + EnumToString(id));
        return nullptr;
    }
    AudioSource* source = nullptr;
    while (!source && !_idleSources.empty()) {  // a source destroyed with its parent is skipped
        source = _idleSources.back().Get();
        _idleSources.pop_back();
    }
    if (source) {
        source->GetTransform().SetParent(&Container(_containerPlay, "Playing"), false);
    } else {
        GameObject* object = GameObject::Create(EnumToString(id), &Container(_containerPlay, "Playing"));
        source = object->AddComponent<AudioSource>();
    }
    // A reused source starts as a new one would, whatever its last user changed.
    source->SetVolume(1);
    source->SetPitch(1);
    source->SetMute(false);
    source->SetSpatialBlend(0);
    source->SetLoop(entry->loop);
    source->SetClip(entry->clip);

    AudioObjectPtr audio;
    if (!_idleAudios.empty()) {
        audio = std::move(_idleAudios.back());
        _idleAudios.pop_back();
    } else {
        audio = std::make_shared<AudioObject>();
    }
    audio->_source.Reset(source);
    audio->_audioID = id;
    ++_lent;
    return audio;
}

void AudioSystem::Release(const AudioObjectPtr& audio) {
    if (!audio || audio->_audioID == AudioID::None) return;
    if (AudioSource* source = audio->_source.Get()) {
        source->Stop();
        source->GetTransform().SetParent(&Container(_containerPool, "Pool"), false);
        _idleSources.push_back(audio->_source);
    }
    audio->_source.Reset();
    audio->_audioID = AudioID::None;
    --_lent;
    _idleAudios.push_back(audio);
}

REGISTER_COMPONENT(game::AudioSystem)

}  // namespace game
