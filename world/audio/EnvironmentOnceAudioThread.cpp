/*
 * Keeps a list of volume fades that Update steps and finishes, running a fade's callback once its
 * end volume is set. PlayOnce and StopAudio queue fades and return at once, so the sound changes
 * level over later updates. While _isStopProcess is set, the current sound already has a fade-out
 * that will release it.
 */
#include "world/audio/EnvironmentOnceAudioThread.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/time/Time.h"

namespace game {

float EnvironmentOnceAudioThread::VolumeOf(const AudioObjectPtr& audio) {
    const engine::AudioSource* source = audio ? audio->AudioSource() : nullptr;
    return source ? source->Volume() : 0.0f;
}

void EnvironmentOnceAudioThread::ReleaseAudio(const AudioObjectPtr& audio) {
    if (AudioSystem* system = AudioSystem::Instance()) system->Release(audio);
}

int EnvironmentOnceAudioThread::FadeTo(AudioObjectPtr audio, float duration, float from, float to,
                                       std::function<void(const AudioObjectPtr&)> done) {
    // Ids start at 1, so 0 can mean no fade and StopFade(0) removes nothing.
    const int id = _nextFade++;
    _fades.push_back({id, std::move(audio), duration, from, to, duration, std::move(done)});
    return id;
}

// Drops the fade without running its callback; the volume stays where the last step left it.
void EnvironmentOnceAudioThread::StopFade(int id) {
    std::erase_if(_fades, [id](const Fade& fade) { return fade.id == id; });
}

void EnvironmentOnceAudioThread::PlayOnce(AudioID id) {
    AudioSystem* system = AudioSystem::Instance();
    if (!system) return;
    // A sound that StopAudio is already fading keeps that fade; a second one would release it
    // twice.
    if (_audio && !_isStopProcess) {
        StopFade(_fadeShowProcess);
        _fadeShowProcess = 0;
        FadeTo(_audio, _durationFade, VolumeOf(_audio), 0, [this](const AudioObjectPtr& old) { ReleaseAudio(old); });
    }
    AudioObjectPtr audio = system->CreateAudio(id);
    if (!audio) return;
    engine::AudioSource* source = audio->AudioSource();
    Transform& place = _containerAudio ? *_containerAudio : GetTransform();
    source->GetTransform().SetParent(&place, false);
    source->GetTransform().SetLocalPosition(Vector3{0});
    // Read before muting, as this is the level the fade-in must end at.
    const float volume = source->Volume();  // what the template gave it
    source->SetVolume(0);
    source->Play();
    _audio = audio;
    _fadeShowProcess = FadeTo(std::move(audio), _durationFade, 0, volume, [this](const AudioObjectPtr&) {
        _fadeShowProcess = 0;
    });
}

void EnvironmentOnceAudioThread::StopAudio() {
    if (!_audio) return;
    _isStopProcess = true;
    // The fade-in would go on raising what this fade lowers.
    StopFade(_fadeShowProcess);
    _fadeShowProcess = 0;
    FadeTo(_audio, _durationFade, VolumeOf(_audio), 0, [this](const AudioObjectPtr& faded) {
        ReleaseAudio(faded);
        // PlayOnce may have made another sound current during this fade; that one must stay.
        if (_audio == faded) _audio.reset();
        _isStopProcess = false;
    });
}

void EnvironmentOnceAudioThread::Update() {
    const float delta = Time::DeltaTime();
    // A callback may start or end fades: walk a copy of the ids.
    std::vector<int> ids;
    ids.reserve(_fades.size());
    for (const Fade& fade : _fades) ids.push_back(fade.id);
    for (int id : ids) {
        auto it = std::find_if(_fades.begin(), _fades.end(), [id](const Fade& fade) { return fade.id == id; });
        if (it == _fades.end()) continue;
        engine::AudioSource* source = it->audio ? it->audio->AudioSource() : nullptr;
        // The volume is set before time is taken off, so the first step gives the start volume.
        // With a duration of 1.5 and 0.5 remaining, progress is 2/3, and a fade from 0 to 0.6
        // stands at 0.4. A duration of 0 goes straight to the end volume.
        if (it->remaining > 0) {
            const float progress = it->duration > 0 ? 1 - it->remaining / it->duration : 1;
            if (source) source->SetVolume(it->from + (it->to - it->from) * progress);
            it->remaining -= delta;
            continue;
        }
        if (source) source->SetVolume(it->to);
        // Taken out of the list before the callback runs, since a callback that adds a fade could
        // invalidate the iterator.
        Fade finished = std::move(*it);
        _fades.erase(it);
        if (finished.done) finished.done(finished.audio);
    }
}

void EnvironmentOnceAudioThread::OnDisable() {
    // Nothing is left fading or playing for a place that is gone.
    std::vector<Fade> fades = std::move(_fades);
    _fades.clear();
    // Callbacks are not run here, so the sounds are released directly; the current one is left for
    // the line after the loop, even if it is fading too.
    for (Fade& fade : fades)
        if (fade.audio != _audio) ReleaseAudio(fade.audio);
    if (_audio) ReleaseAudio(_audio);
    _audio.reset();
    _fadeShowProcess = 0;
    _isStopProcess = false;
}

}  // namespace game

REGISTER_COMPONENT(game::EnvironmentOnceAudioThread)
