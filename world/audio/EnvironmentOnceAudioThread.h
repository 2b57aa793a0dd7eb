#pragma once
// One ambient loop at a time for one place: a new sound fades in over _durationFade seconds
// while the one before fades out from wherever its volume stood and is handed back; StopAudio
// fades the current one out. A fade is a straight line from its start volume to its end.
//
// Scene data: { "type": "EnvironmentOnceAudioThread", "_durationFade": 1.5 } (the sound sits at
// the object's place, or at _containerAudio's when given)
#include <functional>
#include <vector>

#include "core/Game.h"
#include "core/audio/AudioSystem.h"

namespace game {

class EnvironmentOnceAudioThread : public Behaviour {
public:
    // Cross-fades from the current sound, if any, to a new one of that id.
    void PlayOnce(AudioID id);
    // Fades the current sound out and hands it back; a sound started meanwhile stays current.
    void StopAudio();

    bool IsHasAudio() const { return Audio() != nullptr; }
    const AudioObjectPtr& Audio() const { return _audio; }
    bool IsStopProcess() const { return _isStopProcess; }
    // Sounds still fading, the current one's fade-in included.
    std::size_t FadeCount() const { return _fades.size(); }
    float DurationFade() const { return _durationFade; }

    void Update() override;
    void OnDisable() override;

    FIELDS(EnvironmentOnceAudioThread, _durationFade, _containerAudio)

private:
    struct Fade {
        int id = 0;
        AudioObjectPtr audio;
        float duration = 0;
        float from = 0;
        float to = 0;
        float remaining = 0;
        std::function<void(const AudioObjectPtr&)> done;
    };
    int FadeTo(AudioObjectPtr audio, float duration, float from, float to, std::function<void(const AudioObjectPtr&)> done);
    void StopFade(int id);
    static float VolumeOf(const AudioObjectPtr& audio);
    void ReleaseAudio(const AudioObjectPtr& audio);

    float _durationFade = 1;
    Handle<Transform> _containerAudio;
    AudioObjectPtr _audio;
    bool _isStopProcess = false;
    int _fadeShowProcess = 0;  // the current sound's fade-in, 0 for none
    int _nextFade = 1;
    std::vector<Fade> _fades;
};

}  // namespace game
