/*
 * Holds the playing voices in a map keyed by id and moves each through its clip on one of two
 * clocks. With a device attached, Mix advances positions as it adds samples; otherwise Update
 * advances them by unscaled frame time. Update also erases voices that have run out, so a finished
 * voice stays in the map until the next Update that is not paused. The mutex guards voices, master
 * volume and flags because Mix runs on the device's thread, but the clip cache is used outside it,
 * so Clip must not be called from two threads at once.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/app/Log.h"
#include "engine/serialization/DataError.h"

namespace engine {
namespace {
float Sanitized(float value, float low, float high, float fallback) {
    // std::clamp lets NaN through, so the finite check comes first. Infinity takes the fallback
    // too: an infinite volume becomes 0, not 1.
    return std::isfinite(value) ? std::clamp(value, low, high) : fallback;
}
VoiceSettings Sanitized(const VoiceSettings& settings) {
    return {Sanitized(settings.volume, 0, 1, 0), Sanitized(settings.pitch, 0.01f, 8, 1),
            Sanitized(settings.pan, -1, 1, 0), settings.loop};
}
}  // namespace

AudioMixer& AudioMixer::Current() { return Engine::Current().GetSystem<AudioMixer>(); }

AudioMixer::AudioMixer() {
    if (Engine::HasCurrent()) _subscriptions.Add(Application::OnPause(), [this](bool paused) { SetPaused(paused); });
}

std::shared_ptr<const AudioClip> AudioMixer::Clip(const std::string& name) {
    auto it = _clips.find(name);
    if (it != _clips.end()) return it->second;
    std::shared_ptr<const AudioClip> clip;
    try {
        clip = AudioClip::Load(name);
    } catch (const DataError& error) {
        Log::Error(std::string("Sound not loaded: ") + error.what());
    }
    // A failed load is stored as null, so later requests for that name neither read the file nor
    // log again.
    _clips.emplace(name, clip);
    return clip;
}

std::uint64_t AudioMixer::Play(std::shared_ptr<const AudioClip> clip, const VoiceSettings& settings) {
    // Clips without frames never become voices; the fmod by clip length in Advance and Mix relies
    // on this.
    if (!clip || clip->Frames() == 0) return 0;
    std::lock_guard lock(_mutex);
    // Ids start at 1, which leaves 0 free to mean no voice.
    const std::uint64_t id = _nextVoice++;
    _voices.emplace(id, Voice{std::move(clip), Sanitized(settings), 0});
    return id;
}

void AudioMixer::Stop(std::uint64_t voice) {
    std::lock_guard lock(_mutex);
    _voices.erase(voice);
}

void AudioMixer::Set(std::uint64_t voice, const VoiceSettings& settings) {
    std::lock_guard lock(_mutex);
    auto it = _voices.find(voice);
    if (it != _voices.end()) it->second.settings = Sanitized(settings);
}

bool AudioMixer::IsPlaying(std::uint64_t voice) const {
    std::lock_guard lock(_mutex);
    return _voices.contains(voice);
}

double AudioMixer::PlaybackSeconds(std::uint64_t voice) const {
    std::lock_guard lock(_mutex);
    const auto it = _voices.find(voice);
    if (it == _voices.end() || it->second.clip->sampleRate <= 0) return 0;
    return it->second.position / it->second.clip->sampleRate;
}

std::size_t AudioMixer::VoiceCount() const {
    std::lock_guard lock(_mutex);
    return _voices.size();
}

void AudioMixer::SetMasterVolume(float volume) {
    std::lock_guard lock(_mutex);
    _masterVolume = Sanitized(volume, 0, 1, 0);
}

float AudioMixer::MasterVolume() const {
    std::lock_guard lock(_mutex);
    return _masterVolume;
}

void AudioMixer::SetPaused(bool paused) {
    std::lock_guard lock(_mutex);
    _paused = paused;
}

void AudioMixer::AttachDevice(bool attached) {
    std::lock_guard lock(_mutex);
    _deviceAttached = attached;
}

void AudioMixer::Advance(Voice& voice, double frames) const {
    voice.position += frames * voice.settings.pitch;
    const double length = static_cast<double>(voice.clip->Frames());
    // A 100-frame loop at position 130 continues at 30. A voice that does not loop stays past its
    // end, which is how Update knows to erase it.
    if (voice.settings.loop) voice.position = std::fmod(voice.position, length);
}

void AudioMixer::Update() {
    std::lock_guard lock(_mutex);
    if (_paused) return;
    const double seconds = Engine::Current().GetTime().unscaledDeltaTime;
    for (auto it = _voices.begin(); it != _voices.end();) {
        Voice& voice = it->second;
        // Mix has already moved the voice when a device is attached; advancing here as well would
        // skip part of the clip.
        if (!_deviceAttached) Advance(voice, seconds * voice.clip->sampleRate);
        const bool finished = !voice.settings.loop && voice.position >= static_cast<double>(voice.clip->Frames());
        it = finished ? _voices.erase(it) : std::next(it);
    }
}

void AudioMixer::Mix(float* out, int frames, int sampleRate) {
    std::lock_guard lock(_mutex);
    if (_paused || frames <= 0 || sampleRate <= 0) return;
    for (auto& [id, voice] : _voices) {
        const AudioClip& clip = *voice.clip;
        const std::size_t clipFrames = clip.Frames();
        // Clip frames per output frame: a 24000 Hz clip at pitch 1 on a 48000 Hz device steps by
        // 0.5, so each clip frame is used twice.
        const double step = voice.settings.pitch * clip.sampleRate / sampleRate;
        const float gain = voice.settings.volume * _masterVolume;
        // Panning lowers the far side and never boosts the near one: pan 0.5 scales left by 0.5
        // and right by 1, while pan 0 leaves both at full gain.
        const float left = gain * std::min(1.0f, 1.0f - voice.settings.pan);
        const float right = gain * std::min(1.0f, 1.0f + voice.settings.pan);
        for (int frame = 0; frame < frames; ++frame) {
            // Checked before each read, because a step can land beyond the last frame and the
            // index below must stay inside the samples.
            if (voice.position >= static_cast<double>(clipFrames)) {
                if (!voice.settings.loop) break;
                voice.position = std::fmod(voice.position, static_cast<double>(clipFrames));
            }
            const std::size_t index = static_cast<std::size_t>(voice.position);
            const float* sample = &clip.samples[index * static_cast<std::size_t>(clip.channels)];
            const float l = sample[0];
            const float r = clip.channels > 1 ? sample[1] : l;
            // Adds to what is already in the buffer, so the caller must clear it first. The sum is
            // not limited, and several loud voices can exceed 1.
            out[2 * frame] += l * left;
            out[2 * frame + 1] += r * right;
            voice.position += step;
        }
    }
}

}  // namespace engine
