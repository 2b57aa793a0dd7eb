/*
 * Plays sound through SDL: Open starts a stereo float stream, and SDL's audio thread then calls
 * Fill, which pulls samples from the current mixer. The mutex keeps SetMixer from swapping the
 * mixer during a fill. Open returns false when there is no device.
 */
#include "engine/window/AudioOutput.h"

#include <cstring>
#include <string>

#include "engine/app/Log.h"

namespace engine {

AudioOutput::~AudioOutput() { Close(); }

bool AudioOutput::Open() {
    if (_device) return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(std::string("No audio device: ") + SDL_GetError() + "; running muted");
        return false;
    }
    SDL_AudioSpec wanted{};
    wanted.freq = 48000;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 2;
    wanted.samples = 1024;
    wanted.callback = &AudioOutput::Fill;
    wanted.userdata = this;
    SDL_AudioSpec got{};
    _device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &got, 0);
    if (!_device) {
        Log::Warning(std::string("No audio device: ") + SDL_GetError() + "; running muted");
        // Undoes the init here, since Close returns early without a device.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    _sampleRate = got.freq;
    // SDL opens devices paused, so Fill gets no calls before this.
    SDL_PauseAudioDevice(_device, 0);
    return true;
}

void AudioOutput::Close() {
    if (!_device) return;
    SDL_CloseAudioDevice(_device);
    _device = 0;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioOutput::SetMixer(Mixer mixer) {
    std::lock_guard lock(_mutex);
    _mixer = std::move(mixer);
}

void AudioOutput::Fill(void* self, Uint8* stream, int bytes) {
    auto& output = *static_cast<AudioOutput*>(self);
    // Without a mixer, this silence is what plays.
    std::memset(stream, 0, static_cast<std::size_t>(bytes));
    std::lock_guard lock(output._mutex);
    // A stereo frame takes 8 bytes: 8192 bytes ask for 1024 frames.
    if (output._mixer) output._mixer(reinterpret_cast<float*>(stream), bytes / static_cast<int>(2 * sizeof(float)));
}

}  // namespace engine
