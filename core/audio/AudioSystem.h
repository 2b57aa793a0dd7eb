#pragma once
// The scene's one player of short sounds: each AudioID names a clip of data/sounds in the
// sound table, checked when the scene loads (a missing or broken clip stops the load with
// its file). Sounds play once, heard everywhere alike or placed at a point of the world, or
// are lent out (CreateAudio) to a caller that plays, stops and hands them back (Release):
// the looping ones. Lent sources are pooled, so a sound taken again allocates nothing.
//
// Scene data: { "type": "AudioSystem", "_table": "assets/Audios.json" }
// Audios.json: { "_clips": [ { "id": "Whoosh", "clip": "whoosh" }, { "id": "Spining",
//                "clip": "spinning", "loop": true }, ... ] } (loop: a lent source loops)
#include <memory>
#include <string>
#include <vector>

#include "core/Game.h"
#include "core/audio/AudioID.h"
#include "core/helpers/AssetOrInline.h"

namespace engine {
class AudioSource;
}

namespace game {

struct AudioClipEntry {
    AudioID id = AudioID::None;
    std::string clip;
    bool loop = false;
    FIELDS(AudioClipEntry, id, clip, loop)
};

struct AudiosTable {
    std::vector<AudioClipEntry> _clips;
    // Every id once, none for None, every clip readable.
    void Validate(ReadContext& context) const;
    // The clip of an id, or null.
    const std::string* ClipOf(AudioID id) const;
    // The entry of an id, or null.
    const AudioClipEntry* EntryOf(AudioID id) const;
    FIELDS(AudiosTable, _clips)
};

}  // namespace game

GAME_ASSET_OR_INLINE_JSON(AudiosTable)

namespace game {

// A sound lent out by the audio system: its source, ready and not yet playing, and its id
// (None once handed back). The source reads as none if the scene ends first.
class AudioObject {
public:
    engine::AudioSource* AudioSource() const { return _source.Get(); }
    AudioID ID() const { return _audioID; }

private:
    friend class AudioSystem;
    Handle<engine::AudioSource> _source;
    AudioID _audioID = AudioID::None;
};

using AudioObjectPtr = std::shared_ptr<AudioObject>;

class AudioSystem : public Behaviour {
public:
    // The scene's audio system, found on first use and kept; null when the scene has none.
    static AudioSystem* Instance();

    void PlayOnce(AudioID id);
    void PlayOnce(AudioID id, const Vector3& position);

    // A source set up for the id from the table (clip, loop, full volume, normal pitch),
    // parented under the playing container; null, with a warning, for an id with no sound.
    AudioObjectPtr CreateAudio(AudioID id);
    // Stops the lent source and takes it and the object back into their pools. A null or
    // already returned object is ignored.
    void Release(const AudioObjectPtr& audio);
    // Lent sources not yet handed back, and idle ones waiting in the pool.
    int LentCount() const { return _lent; }
    int IdleSourceCount() const { return static_cast<int>(_idleSources.size()); }

    // Every sound started, with where (a placed sound) or not: what tests and the log read.
    Event<AudioID> OnPlayed;

    const AudiosTable& Table() const { return _table; }
    FIELDS(AudioSystem, _table)

private:
    const std::string* Clip(AudioID id);
    engine::AudioSource* Source();
    Transform& Container(Handle<GameObject>& container, const char* name);

    AudiosTable _table;
    Handle<engine::AudioSource> _source;
    Handle<GameObject> _containerPlay;
    Handle<GameObject> _containerPool;
    std::vector<Handle<engine::AudioSource>> _idleSources;
    std::vector<AudioObjectPtr> _idleAudios;
    int _lent = 0;
};

}  // namespace game
