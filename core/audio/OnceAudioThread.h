#pragma once
// One voice at a time for one object: a new sound starts at once while the one before fades
// out over what is left of its clip, at most _durationFade seconds, and is handed back.
//
// Scene data: { "type": "OnceAudioThread", "_durationFade": 0.3 } (the sound sits at the
// object's place, or at _containerAudio's when given)
#include <vector>

#include "core/Game.h"
#include "core/audio/AudioSystem.h"

namespace game {

class OnceAudioThread : public Behaviour {
public:
    // Fades out the current sound, if any, and plays a new one of that id to its end.
    void PlayOnce(AudioID id);

    bool IsHasAudio() const { return _audio != nullptr; }
    const AudioObjectPtr& Audio() const { return _audio; }
    // Sounds still fading out.
    std::size_t FadeCount() const { return _fades.size(); }

    void Update() override;
    void OnDisable() override;

    FIELDS(OnceAudioThread, _durationFade, _containerAudio)

private:
    struct Fade {
        AudioObjectPtr audio;
        float startVolume = 0;
        float duration = 0;
        float remaining = 0;
    };
    void FadeOut(AudioObjectPtr audio);
    static void ReleaseAudio(const AudioObjectPtr& audio);

    float _durationFade = 0.3f;
    Handle<Transform> _containerAudio;
    AudioObjectPtr _audio;
    std::vector<Fade> _fades;
};

}  // namespace game
