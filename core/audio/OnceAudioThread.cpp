/*
 * Keeps one current sound and a list of older ones that are fading. PlayOnce passes the current
 * sound to FadeOut and starts the new one; Update then lowers the fading sounds by frame time and
 * gives finished ones back to the AudioSystem. OnDisable gives back both the fading sounds and the
 * current one at once, without a fade.
 */
#include "core/audio/OnceAudioThread.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/time/Time.h"

namespace game {

void OnceAudioThread::ReleaseAudio(const AudioObjectPtr& audio) {
    if (AudioSystem* system = AudioSystem::Instance()) system->Release(audio);
}

void OnceAudioThread::PlayOnce(AudioID id) {
    AudioSystem* system = AudioSystem::Instance();
    if (!system) return;
    // The old sound is sent to its fade before the new one is created, so an id that yields no
    // audio still ends the current sound.
    if (_audio) FadeOut(std::move(_audio));
    _audio.reset();
    AudioObjectPtr audio = system->CreateAudio(id);
    if (!audio) return;
    engine::AudioSource* source = audio->AudioSource();
    source->Play();
    Transform& place = _containerAudio ? *_containerAudio : GetTransform();
    source->GetTransform().SetParent(&place, false);
    source->GetTransform().SetLocalPosition(Vector3{0});
    _audio = std::move(audio);
}

void OnceAudioThread::FadeOut(AudioObjectPtr audio) {
    const engine::AudioSource* source = audio->AudioSource();
    // Never longer than what is left of the clip: a sound near its end fades over its rest.
    const float left = source ? source->ClipLength() - source->PlaybackTime() : 0.0f;
    // With 2 seconds left and a _durationFade of 0.3 the fade takes 0.3; with 0.1 left it takes
    // 0.1. At zero or less the sound is released at once, so Update never divides by a zero
    // duration.
    const float duration = std::min(left, _durationFade);
    if (!source || !(duration > 0)) {
        ReleaseAudio(audio);
        return;
    }
    _fades.push_back({std::move(audio), source->Volume(), duration, duration});
}

void OnceAudioThread::Update() {
    const float delta = Time::DeltaTime();
    for (auto it = _fades.begin(); it != _fades.end();) {
        it->remaining -= delta;
        engine::AudioSource* source = it->audio->AudioSource();
        if (it->remaining <= 0 || !source) {
            if (source) source->SetVolume(0);
            ReleaseAudio(it->audio);
            it = _fades.erase(it);
            continue;
        }
        // The fade is linear from the volume at its start: 0.8 with 0.1 of 0.3 seconds remaining
        // gives about 0.27.
        source->SetVolume(it->startVolume * it->remaining / it->duration);
        ++it;
    }
    // The current sound is handed back once its clip has played out.
    if (_audio) {
        const engine::AudioSource* source = _audio->AudioSource();
        if (!source || !source->IsPlaying()) {
            ReleaseAudio(_audio);
            _audio.reset();
        }
    }
}

void OnceAudioThread::OnDisable() {
    // Nothing is left lent out for an object that is put away.
    for (const Fade& fade : _fades) ReleaseAudio(fade.audio);
    _fades.clear();
    if (_audio) ReleaseAudio(_audio);
    _audio.reset();
}

}  // namespace game

REGISTER_COMPONENT(game::OnceAudioThread)
