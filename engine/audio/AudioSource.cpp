/*
 * Turns a source's settings and its position relative to the current listener into volume and pan,
 * and drives mixer voices with them. Play keeps the id of one main voice, which Refresh updates
 * when a setting changes here or, for spatial sources, on each Update. One-shots get their volume
 * and pan once, at the start, and their ids are kept so that OnDisable can stop them. The mixer
 * owns the voices, so a stored id may name one that has already ended; the mixer ignores such ids.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"

namespace engine {
namespace {
float Distance(float maxDistance, const Vector3& from, const Vector3& to) {
    const float distance = glm::length(to - from);
    // Written as a negated comparison so that a NaN range is caught too. Returning 1 means fully
    // faded.
    if (!(maxDistance > 0) || !std::isfinite(distance)) return 1;
    return std::clamp(distance / maxDistance, 0.0f, 1.0f);
}

VoiceSettings Placed(const Vector3& position, float volume, float blend, float maxDistance, float pitch, bool loop) {
    VoiceSettings settings;
    settings.volume = volume;
    settings.pitch = pitch;
    settings.loop = loop;
    if (blend > 0) {
        // Without a listener, a spatial sound plays at its plain volume, centred.
        if (const AudioListener* listener = AudioListener::Current()) {
            const Transform& ear = listener->GetTransform();
            const float fade = 1.0f - Distance(maxDistance, ear.Position(), position);
            // Only the blended share fades: volume 1, blend 0.5 and a source 15 units away with
            // range 30 give 0.5 + 0.5 * 0.5 = 0.75.
            settings.volume = volume * ((1 - blend) + blend * fade);
            const Vector3 toward = position - ear.Position();
            const float length = glm::length(toward);
            // At nearly zero distance there is no usable direction and the division would blow up,
            // so pan stays at 0.
            if (length > 1e-4f) settings.pan = blend * glm::dot(toward / length, ear.Right());
        }
    }
    return settings;
}
}  // namespace

void AudioSource::SetVolume(float volume) {
    _volume = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 0.0f;
    Refresh();
}
void AudioSource::SetPitch(float pitch) {
    _pitch = pitch;
    Refresh();
}
void AudioSource::SetLoop(bool loop) {
    _loop = loop;
    Refresh();
}
void AudioSource::SetMute(bool mute) {
    _mute = mute;
    Refresh();
}

AudioSource::Heard AudioSource::HeardAt(const Vector3& position, float blend) const {
    const VoiceSettings settings = Placed(position, _mute ? 0 : _volume, blend, _maxDistance, _pitch, _loop);
    return {settings.volume, settings.pan};
}

void AudioSource::Refresh() {
    // Lets the setters be used before anything plays or without an engine; the stored values are
    // then picked up by Play.
    if (!_voice || !Engine::HasCurrent()) return;
    VoiceSettings settings =
        Placed(GetTransform().Position(), _mute ? 0 : _volume, _spatialBlend, _maxDistance, _pitch, _loop);
    AudioMixer::Current().Set(_voice, settings);
}

void AudioSource::Play() {
    AudioMixer& mixer = AudioMixer::Current();
    if (_voice) mixer.Stop(_voice);
    const auto clip = mixer.Clip(_clip);
    // A clip that failed to load yields 0 here, which leaves the source not playing.
    _voice = mixer.Play(
        clip, Placed(GetTransform().Position(), _mute ? 0 : _volume, _spatialBlend, _maxDistance, _pitch, _loop));
}

void AudioSource::Stop() {
    AudioMixer& mixer = AudioMixer::Current();
    if (_voice) mixer.Stop(_voice);
    _voice = 0;
}

bool AudioSource::IsPlaying() const { return _voice && AudioMixer::Current().IsPlaying(_voice); }

float AudioSource::PlaybackTime() const {
    return _voice ? static_cast<float>(AudioMixer::Current().PlaybackSeconds(_voice)) : 0.0f;
}

float AudioSource::ClipLength() const {
    if (_clip.empty()) return 0;
    const auto clip = AudioMixer::Current().Clip(_clip);
    return clip ? clip->Length() : 0.0f;
}

void AudioSource::PlayOneShot(const std::string& clip, float volumeScale) {
    AudioMixer& mixer = AudioMixer::Current();
    const float scale = std::isfinite(volumeScale) ? std::clamp(volumeScale, 0.0f, 1.0f) : 0.0f;
    const Heard heard = HeardAt(GetTransform().Position(), _spatialBlend);
    VoiceSettings settings;
    // The heard volume already includes the source's own volume and mute, so the scale multiplies
    // on top: 0.5 and 0.5 give 0.25 for a sound that is not spatial. Loop is left false even on a
    // looping source, so the one-shot ends by itself.
    settings.volume = heard.volume * scale;
    settings.pan = heard.pan;
    settings.pitch = _pitch;
    const std::uint64_t voice = mixer.Play(mixer.Clip(clip), settings);
    if (voice) _oneShots.push_back(voice);
}

void AudioSource::PlayClipAtPoint(const std::string& clip, const Vector3& position, float volume) {
    AudioMixer& mixer = AudioMixer::Current();
    // The voice id is dropped, so the sound cannot be stopped or moved afterwards. It is fully
    // spatial and fades out over 30 units.
    mixer.Play(mixer.Clip(clip), Placed(position, volume, 1, 30, 1, false));
}

void AudioSource::Start() {
    if (_playOnAwake && !_clip.empty()) Play();
}

void AudioSource::Update() {
    // Source and listener may both have moved since the last frame; a sound with no blend does not
    // depend on either.
    if (_spatialBlend > 0) Refresh();
    if (!_oneShots.empty()) {
        AudioMixer& mixer = AudioMixer::Current();
        // Drops ended one-shots, which would otherwise pile up for as long as the source stays
        // enabled.
        std::erase_if(_oneShots, [&](std::uint64_t voice) { return !mixer.IsPlaying(voice); });
    }
}

void AudioSource::OnDisable() {
    AudioMixer& mixer = AudioMixer::Current();
    Stop();
    for (std::uint64_t voice : _oneShots) mixer.Stop(voice);
    _oneShots.clear();
}

}  // namespace engine

REGISTER_COMPONENT(engine::AudioSource, OPERATION(engine::AudioSource, Play),
                      OPERATION(engine::AudioSource, Stop))
