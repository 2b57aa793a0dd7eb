#pragma once
#include <SDL.h>

#include <functional>
#include <mutex>

namespace engine {

// The sound card through SDL2: 48 kHz stereo floats, filled by a mixer
// callback on SDL's audio thread. Where no device opens the game runs muted and
// says so once.
class AudioOutput {
public:
    using Mixer = std::function<void(float* interleavedStereo, int frames)>;

    AudioOutput() = default;
    ~AudioOutput();
    AudioOutput(const AudioOutput&) = delete;
    AudioOutput& operator=(const AudioOutput&) = delete;

    // True when a device opened.
    bool Open();
    void Close();
    bool IsOpen() const { return _device != 0; }
    int SampleRate() const { return _sampleRate; }
    // The mixer that fills the device; none plays silence.
    void SetMixer(Mixer mixer);

private:
    static void Fill(void* self, Uint8* stream, int bytes);
    SDL_AudioDeviceID _device = 0;
    int _sampleRate = 48000;
    std::mutex _mutex;
    Mixer _mixer;
};

}  // namespace engine
