#pragma once
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/EngineSystem.h"
#include "engine/audio/AudioClip.h"
#include "engine/events/Event.h"

namespace engine {

// How one playing sound is heard.
struct VoiceSettings {
    float volume = 1;  // 0..1
    float pitch = 1;   // playback speed
    float pan = 0;     // -1 left .. 1 right
    bool loop = false;
};

// Plays clips as voices and mixes them into stereo. With a device attached the
// device's thread pulls the mix; headless, voices advance with the frames, so
// IsPlaying answers the same in tests as in the window.
class AudioMixer : public EngineSystem {
public:
    static AudioMixer& Current();
    AudioMixer();  // pauses with the application

    // The clip of that name, loaded once; none (logged once) when it is missing or broken.
    std::shared_ptr<const AudioClip> Clip(const std::string& name);

    // Starts a voice; 0 when the clip is none.
    std::uint64_t Play(std::shared_ptr<const AudioClip> clip, const VoiceSettings& settings);
    void Stop(std::uint64_t voice);
    void Set(std::uint64_t voice, const VoiceSettings& settings);
    bool IsPlaying(std::uint64_t voice) const;
    // How far into its clip a voice is, in seconds of the clip; 0 for a voice that ended.
    double PlaybackSeconds(std::uint64_t voice) const;
    std::size_t VoiceCount() const;

    void SetMasterVolume(float volume);
    float MasterVolume() const;
    void SetPaused(bool paused);

    // Called by the audio device, on its own thread: adds the voices into out.
    void Mix(float* interleavedStereo, int frames, int sampleRate);
    void AttachDevice(bool attached);

    void Update() override;

private:
    struct Voice {
        std::shared_ptr<const AudioClip> clip;
        VoiceSettings settings;
        double position = 0;  // in the clip's frames
    };
    void Advance(Voice& voice, double frames) const;

    mutable std::mutex _mutex;
    std::unordered_map<std::uint64_t, Voice> _voices;
    std::uint64_t _nextVoice = 1;
    float _masterVolume = 1;
    bool _paused = false;
    bool _deviceAttached = false;
    std::unordered_map<std::string, std::shared_ptr<const AudioClip>> _clips;
    Subscriptions _subscriptions;
};

}  // namespace engine
