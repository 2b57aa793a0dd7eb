#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Behaviour.h"
#include "engine/serialization/Fields.h"

namespace engine {

// Plays a clip from data/sounds/. Silent on a machine without a sound device,
// but it plays for the clip's length all the same, so IsPlaying is true there too.
class AudioSource : public Behaviour {
public:
    const std::string& Clip() const { return _clip; }
    void SetClip(std::string clip) { _clip = std::move(clip); }
    float Volume() const { return _volume; }
    void SetVolume(float volume);
    float Pitch() const { return _pitch; }
    void SetPitch(float pitch);
    bool Loop() const { return _loop; }
    void SetLoop(bool loop);
    bool Mute() const { return _mute; }
    void SetMute(bool mute);
    // 0 heard everywhere alike, 1 fully placed in the world.
    float SpatialBlend() const { return _spatialBlend; }
    void SetSpatialBlend(float blend) { _spatialBlend = blend; }
    // Where a placed sound has faded to nothing, in world units.
    float MaxDistance() const { return _maxDistance; }
    void SetMaxDistance(float distance) { _maxDistance = distance; }

    // Starts the clip from the beginning, replacing what this source played.
    void Play();
    void Stop();
    bool IsPlaying() const;
    // Seconds played of the clip (0 when not playing) and the clip's length in seconds (0 for
    // a missing clip).
    float PlaybackTime() const;
    float ClipLength() const;
    // Plays a clip once over whatever plays already.
    void PlayOneShot(const std::string& clip, float volumeScale = 1);
    // Plays a clip once at a point of the world, with no source needed.
    static void PlayClipAtPoint(const std::string& clip, const Vector3& position, float volume = 1);

    void Start() override;
    void Update() override;
    void OnDisable() override;

    FIELDS(AudioSource, _clip, _volume, _pitch, _loop, _mute, _playOnAwake, _spatialBlend, _maxDistance)

private:
    struct Heard {
        float volume;
        float pan;
    };
    Heard HeardAt(const Vector3& position, float blend) const;
    void Refresh();

    std::string _clip;
    float _volume = 1;
    float _pitch = 1;
    bool _loop = false;
    bool _mute = false;
    bool _playOnAwake = false;
    float _spatialBlend = 0;
    float _maxDistance = 30;
    std::uint64_t _voice = 0;
    std::vector<std::uint64_t> _oneShots;
};

}  // namespace engine
