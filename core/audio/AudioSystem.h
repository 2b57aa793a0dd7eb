#pragma once
// The scene's one player of short sounds: each AudioID names a clip of data/sounds in the
// sound table, checked when the scene loads (a missing or broken clip stops the load with
// its file). Sounds play once, heard everywhere alike or placed at a point of the world.
//
// Scene data: { "type": "AudioSystem", "_table": "assets/Audios.json" }
// Audios.json: { "_clips": [ { "id": "Whoosh", "clip": "whoosh" }, ... ] }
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
    FIELDS(AudioClipEntry, id, clip)
};

struct AudiosTable {
    std::vector<AudioClipEntry> _clips;
    // Every id once, none for None, every clip readable.
    void Validate(ReadContext& context) const;
    // The clip of an id, or null.
    const std::string* ClipOf(AudioID id) const;
    FIELDS(AudiosTable, _clips)
};

}  // namespace game

GAME_ASSET_OR_INLINE_JSON(AudiosTable)

namespace game {

class AudioSystem : public Behaviour {
public:
    // The scene's audio system, found on first use and kept; null when the scene has none.
    static AudioSystem* Instance();

    void PlayOnce(AudioID id);
    void PlayOnce(AudioID id, const Vector3& position);

    // Every sound started, with where (a placed sound) or not: what tests and the log read.
    Event<AudioID> OnPlayed;

    const AudiosTable& Table() const { return _table; }
    FIELDS(AudioSystem, _table)

private:
    const std::string* Clip(AudioID id);
    engine::AudioSource* Source();

    AudiosTable _table;
    Handle<engine::AudioSource> _source;
};

}  // namespace game
