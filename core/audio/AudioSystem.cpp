/*
 * Checks the sound table, and lends out and recycles the sources that sounds play from. One-shots
 * and lent sounds alike come from CreateAudio, which reuses an idle source of the sound's template
 * or makes one, and go back through Release, which pools the source and its AudioObject again. For
 * a one-shot, a routine calls Release when the source stops; a lent sound waits for its caller.
 * The _oneShot flag decides whether a sound counts in _playingOnce or in _lent.
 */
#include "core/audio/AudioSystem.h"

#include <cmath>
#include <set>

#include "core/helpers/Format.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneManager.h"

namespace game {

// Copies each setting except the id, so a setting added to the template must be added here too, or
// a reused source keeps its last user's value.
void AudioSourceTemplate::CopyTo(AudioSource& source) const {
    source.SetVolume(volume);
    source.SetPitch(pitch);
    source.SetLoop(loop);
    source.SetMute(mute);
    source.SetSpatialBlend(spatialBlend);
    source.SetMaxDistance(maxDistance);
}

namespace {
bool Within(float value, float low, float high) { return std::isfinite(value) && value >= low && value <= high; }
}  // namespace

void AudiosTable::Validate(ReadContext& context) const {
    // Filled by the first loop and read by the second, which checks that each clip's template is
    // listed; the templates must therefore be checked first.
    std::set<AudioSourceID> templates;
    for (std::size_t i = 0; i < _sources.size(); ++i) {
        const AudioSourceTemplate& source = _sources[i];
        context.At("_sources", [&] {
            context.At(i, [&] {
                if (source.id == AudioSourceID::None) context.Fail("None is no template");
                // A number that matches no enum member has an empty name.
                if (EnumName(source.id).empty()) context.Fail(ToText(source.id) + " is no AudioSourceID member");
                if (!templates.insert(source.id).second) context.Fail(EnumToString(source.id) + " is listed twice");
                if (!Within(source.volume, 0, 1)) context.Fail("volume must lie in 0..1");
                if (!Within(source.pitch, 0.01f, 8)) context.Fail("pitch must lie in 0.01..8");
                if (!Within(source.spatialBlend, 0, 1)) context.Fail("spatialBlend must lie in 0..1");
                if (!(std::isfinite(source.maxDistance) && source.maxDistance > 0))
                    context.Fail("maxDistance must be above 0");
            });
        });
    }
    std::set<AudioID> seen;
    for (std::size_t i = 0; i < _clips.size(); ++i) {
        const AudioClipEntry& entry = _clips[i];
        context.At("_clips", [&] {
            context.At(i, [&] {
                if (entry.id == AudioID::None) context.Fail("None has no sound");
                if (EnumName(entry.id).empty()) context.Fail(ToText(entry.id) + " is no AudioID member");
                if (!seen.insert(entry.id).second) context.Fail(EnumToString(entry.id) + " is listed twice");
                if (entry.clip.empty()) context.Fail("no clip for " + EnumToString(entry.id));
                if (!templates.contains(entry.source))
                    context.Fail("the template " + EnumToString(entry.source) + " of " + EnumToString(entry.id) +
                                 " is not in _sources");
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

const AudioSourceTemplate* AudiosTable::SourceOf(AudioSourceID id) const {
    for (const auto& source : _sources)
        if (source.id == id) return &source;
    return nullptr;
}

AudioSystem* AudioSystem::Instance() {
    // The handle outlives a scene: once its system is destroyed it reads empty, and the next call
    // searches again.
    static Handle<AudioSystem> instance;
    if (!instance) instance.Reset(SceneManager::FindObjectOfType<AudioSystem>());
    return instance.Get();
}

int AudioSystem::IdleSourceCount() const {
    int count = 0;
    for (const auto& [id, pool] : _idleSources) count += static_cast<int>(pool.size());
    return count;
}

int AudioSystem::IdleSourceCount(AudioSourceID template_) const {
    // Looks the pool up with find, since indexing the map would add an empty pool.
    const auto pool = _idleSources.find(template_);
    return pool == _idleSources.end() ? 0 : static_cast<int>(pool->second.size());
}

void AudioSystem::PlayOnce(AudioID id) { Play(id, nullptr); }

void AudioSystem::PlayOnce(AudioID id, const Vector3& position) { Play(id, &position); }

void AudioSystem::Play(AudioID id, const Vector3* position) {
    AudioObjectPtr audio = CreateAudio(id);
    if (!audio) return;
    // CreateAudio has counted the sound as lent, so it moves to the other count here: _lent goes
    // 0, 1, 0 and _playingOnce 0, 1. The flag tells Release to lower _playingOnce.
    audio->_oneShot = true;
    --_lent;
    ++_playingOnce;
    AudioSource* source = audio->AudioSource();
    // A sound given no point is heard everywhere alike: the system's own place means nothing.
    if (position)
        source->GetTransform().SetPosition(*position);
    else
        source->SetSpatialBlend(0);
    source->Play();
    OnPlayed.Invoke(id);
    StartRoutine(ReleaseWhenDone(std::move(audio)));
}

// Handed back once the mixer has played the clip out, so a changed pitch or a slowed game
// never cuts it short.
Routine AudioSystem::ReleaseWhenDone(AudioObjectPtr audio) {
    // A source that no longer exists counts as done, so the wait ends and Release still lowers the
    // count. The routine holds its own shared pointer, which keeps the object alive until then.
    const auto done = [audio] {
        const AudioSource* source = audio->AudioSource();
        return !source || !source->IsPlaying();
    };
    co_await Wait::Until(done);
    Release(audio);
}

Transform& AudioSystem::Container(Handle<GameObject>& container, const char* name) {
    // Made on first use, and made again if the container was destroyed; the caller's handle is
    // updated through the reference.
    if (!container) container.Reset(GameObject::Create(name, &GetTransform()));
    return container->GetTransform();
}

AudioObjectPtr AudioSystem::CreateAudio(AudioID id) {
    const AudioClipEntry* entry = _table.EntryOf(id);
    const AudioSourceTemplate* settings = entry ? _table.SourceOf(entry->source) : nullptr;
    // Covers both an unknown id and a missing template: settings is null in either case, so entry
    // is safe to use past this point.
    if (!settings) {
        Log::Warning("AudioSystem: no sound for " + EnumToString(id));
        return nullptr;
    }
    AudioSource* source = nullptr;
    auto& pool = _idleSources[entry->source];
    while (!source && !pool.empty()) {  // a source destroyed with its parent is skipped
        source = pool.back().Get();
        pool.pop_back();
    }
    if (source) {
        source->GetTransform().SetParent(&Container(_containerPlay, "Playing"), false);
        // Clears the place a positioned one-shot may have left on the source.
        source->GetTransform().SetLocalPosition(Vector3{0});
    } else {
        GameObject* object = GameObject::Create(EnumToString(entry->source), &Container(_containerPlay, "Playing"));
        source = object->AddComponent<AudioSource>();
    }
    // A reused source starts as a new one would, whatever its last user changed.
    settings->CopyTo(*source);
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
    audio->_sourceID = entry->source;
    ++_lent;
    return audio;
}

void AudioSystem::Release(const AudioObjectPtr& audio) {
    // An id of None marks an object already handed back, so a second Release neither lowers a
    // count twice nor pools the source twice.
    if (!audio || audio->_audioID == AudioID::None) return;
    if (AudioSource* source = audio->_source.Get()) {
        source->Stop();
        source->GetTransform().SetParent(&Container(_containerPool, "Pool"), false);
        // Needs _sourceID to find the right pool, so it runs before the fields are cleared. A
        // destroyed source is not pooled, but its object still is.
        _idleSources[audio->_sourceID].push_back(audio->_source);
    }
    audio->_source.Reset();
    audio->_audioID = AudioID::None;
    audio->_sourceID = AudioSourceID::None;
    // Reads _oneShot to pick the count to lower, so the flag is reset only afterwards.
    --(audio->_oneShot ? _playingOnce : _lent);
    audio->_oneShot = false;
    // The same object may be handed out by a later CreateAudio, so a caller must not use its
    // pointer after Release.
    _idleAudios.push_back(audio);
}

REGISTER_COMPONENT(game::AudioSystem)

}  // namespace game
