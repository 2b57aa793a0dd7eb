#pragma once
// The scene's one player of sounds. The sound table names, for each AudioID, a clip of
// data/sounds and the template source it plays from; each template carries the settings its
// sounds start with (volume, pitch, loop, how placed in the world). The table is checked when
// the scene loads (a missing or broken clip stops the load with its file).
//
// Sounds play once (PlayOnce), heard everywhere alike or placed at a point of the world, or
// are lent out (CreateAudio) to a caller that plays, stops and hands them back (Release): the
// looping ones. Both take their sources from a pool per template, so a sound played again
// allocates nothing, and a pooled source starts from its template's settings whatever its
// last user changed.
//
// Scene data: { "type": "AudioSystem", "_table": "assets/Audios.json" }
// Audios.json: { "_sources": [ { "id": "UI", "volume": 0.8 }, { "id": "Surface",
//                "spatialBlend": 1, "maxDistance": 25 }, ... ],
//                "_clips": [ { "id": "Click", "clip": "click", "source": "UI" }, ... ] }
#include <map>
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

// The settings a template source gives every sound played from it.
struct AudioSourceTemplate {
    AudioSourceID id = AudioSourceID::None;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool mute = false;
    // 0 heard everywhere alike, 1 fully placed in the world.
    float spatialBlend = 0;
    float maxDistance = 30;
    void CopyTo(engine::AudioSource& source) const;
    FIELDS(AudioSourceTemplate, id, volume, pitch, loop, mute, spatialBlend, maxDistance)
};

struct AudioClipEntry {
    AudioID id = AudioID::None;
    std::string clip;
    AudioSourceID source = AudioSourceID::None;
    FIELDS(AudioClipEntry, id, clip, source)
};

struct AudiosTable {
    std::vector<AudioSourceTemplate> _sources;
    std::vector<AudioClipEntry> _clips;
    // Every template and every id once, none for None, every clip readable, every clip's
    // template listed, settings in range.
    void Validate(ReadContext& context) const;
    // The clip of an id, or null.
    const std::string* ClipOf(AudioID id) const;
    // The entry of an id, or null.
    const AudioClipEntry* EntryOf(AudioID id) const;
    // The template of that id, or null.
    const AudioSourceTemplate* SourceOf(AudioSourceID id) const;
    FIELDS(AudiosTable, _sources, _clips)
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
    AudioSourceID _sourceID = AudioSourceID::None;
    bool _oneShot = false;
};

using AudioObjectPtr = std::shared_ptr<AudioObject>;

class AudioSystem : public Behaviour {
public:
    // The scene's audio system, found on first use and kept; null when the scene has none.
    static AudioSystem* Instance();

    // Plays the sound to its end and takes its source back. Sounds overlap freely. With no
    // point given it is heard everywhere alike, whatever its template's placing.
    void PlayOnce(AudioID id);
    // The same, the source placed at a point of the world.
    void PlayOnce(AudioID id, const Vector3& position);

    // A source set up for the id from its template and clip, parented under the playing
    // container, not yet playing; null, with a warning, for an id with no sound.
    AudioObjectPtr CreateAudio(AudioID id);
    // Stops the lent source and takes it and the object back into their pools. A null or
    // already returned object is ignored.
    void Release(const AudioObjectPtr& audio);
    // Sources lent to callers and not yet handed back; one-shots still playing; idle sources
    // waiting in the pools, in all or of one template.
    int LentCount() const { return _lent; }
    int PlayingOnceCount() const { return _playingOnce; }
    int IdleSourceCount() const;
    int IdleSourceCount(AudioSourceID template_) const;

    // Every sound started by PlayOnce: what tests and the log read.
    Event<AudioID> OnPlayed;

    const AudiosTable& Table() const { return _table; }
    FIELDS(AudioSystem, _table)

private:
    void Play(AudioID id, const Vector3* position);
    Routine ReleaseWhenDone(AudioObjectPtr audio);
    Transform& Container(Handle<GameObject>& container, const char* name);

    AudiosTable _table;
    Handle<GameObject> _containerPlay;
    Handle<GameObject> _containerPool;
    std::map<AudioSourceID, std::vector<Handle<engine::AudioSource>>> _idleSources;
    std::vector<AudioObjectPtr> _idleAudios;
    int _lent = 0;
    int _playingOnce = 0;
};

}  // namespace game
