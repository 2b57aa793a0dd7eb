/*
 * Decodes WAV and Ogg Vorbis sounds into interleaved 32-bit float samples, keeping the file's own
 * rate and channel count. Load prefers a .wav over an .ogg of the same name and hands the bytes to
 * the matching decoder, along with the full path, which becomes the clip's name and marks its
 * errors. Data that cannot be decoded ends in a DataError.
 */
#include "engine/audio/AudioClip.h"

#include <SDL.h>

#include <cstdlib>
#include <cstring>

#include "engine/app/Assets.h"
#include "engine/serialization/DataError.h"

// Last: the decoder's header defines short macros of its own. Its code lives in libstb.
#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

namespace engine {

std::shared_ptr<const AudioClip> AudioClip::Load(const std::string& name) {
    const std::string wav = "sounds/" + name + ".wav";
    if (Assets::Exists(wav)) return FromWav(Assets::PathOf(wav).string(), Assets::ReadText(wav));
    const std::string ogg = "sounds/" + name + ".ogg";
    if (Assets::Exists(ogg)) return FromOgg(Assets::PathOf(ogg).string(), Assets::ReadText(ogg));
    throw DataError("sounds/" + name, "", "no .wav or .ogg sound of that name");
}

std::shared_ptr<const AudioClip> AudioClip::FromWav(const std::string& name, const std::string& bytes) {
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_AudioSpec spec{};
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    // The argument 1 makes SDL close the stream even when loading fails, so only the buffer is
    // left to release.
    if (!stream || !SDL_LoadWAV_RW(stream, 1, &spec, &buffer, &length))
        throw DataError(name, "", std::string("not a WAV sound: ") + SDL_GetError());
    // Owned from here on, so the throws below still free it.
    std::unique_ptr<Uint8, void (*)(Uint8*)> owned(buffer, SDL_FreeWAV);

    // Convert to 32-bit float at the file's own rate and channels.
    SDL_AudioCVT convert;
    if (SDL_BuildAudioCVT(&convert, spec.format, spec.channels, spec.freq, AUDIO_F32SYS, spec.channels, spec.freq) < 0)
        throw DataError(name, "", std::string("unsupported WAV format: ") + SDL_GetError());
    // SDL converts in place, so the buffer needs room for the largest stage, len_mult times the
    // input. For example, 1000 bytes of 16-bit sound become 2000 bytes of float.
    std::vector<Uint8> work(static_cast<std::size_t>(length) * static_cast<std::size_t>(convert.len_mult));
    std::memcpy(work.data(), buffer, length);
    convert.buf = work.data();
    convert.len = static_cast<int>(length);
    if (convert.needed && SDL_ConvertAudio(&convert) != 0)
        throw DataError(name, "", std::string("cannot convert the WAV sound: ") + SDL_GetError());
    // len_cvt holds the result's size only after a conversion has run; sound that is already float
    // keeps its length.
    const std::size_t bytesOut = convert.needed ? static_cast<std::size_t>(convert.len_cvt) : length;

    auto clip = std::make_shared<AudioClip>();
    clip->name = name;
    clip->sampleRate = spec.freq;
    clip->channels = spec.channels;
    // Counts values across all channels: 2000 bytes give 500 samples, whether mono or stereo.
    clip->samples.resize(bytesOut / sizeof(float));
    std::memcpy(clip->samples.data(), work.data(), clip->samples.size() * sizeof(float));
    if (clip->channels < 1 || clip->sampleRate < 1) throw DataError(name, "", "a sound needs channels and a rate");
    return clip;
}

std::shared_ptr<const AudioClip> AudioClip::FromOgg(const std::string& name, const std::string& bytes) {
    int channels = 0;
    int rate = 0;
    short* decoded = nullptr;
    // Returns frames, or a negative number on failure. A frame holds one value per channel, so
    // 1000 stereo frames make 2000 samples. The decoder allocates the output with malloc, hence
    // the free on both paths.
    const int frames = stb_vorbis_decode_memory(reinterpret_cast<const unsigned char*>(bytes.data()),
                                                static_cast<int>(bytes.size()), &channels, &rate, &decoded);
    if (frames < 0 || !decoded || channels < 1 || rate < 1) {
        std::free(decoded);
        throw DataError(name, "", "not an Ogg Vorbis sound");
    }
    auto clip = std::make_shared<AudioClip>();
    clip->name = name;
    clip->sampleRate = rate;
    clip->channels = channels;
    clip->samples.resize(static_cast<std::size_t>(frames) * static_cast<std::size_t>(channels));
    // Scales 16-bit values into -1 up to just below 1: -32768 becomes -1 and 16384 becomes 0.5.
    for (std::size_t i = 0; i < clip->samples.size(); ++i) clip->samples[i] = static_cast<float>(decoded[i]) / 32768.0f;
    std::free(decoded);
    return clip;
}

}  // namespace engine
