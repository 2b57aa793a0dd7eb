#pragma once
#include <memory>
#include <string>
#include <vector>

namespace engine {

// Decoded sound: float samples, interleaved by channel.
struct AudioClip {
    std::string name;
    int sampleRate = 48000;
    int channels = 1;
    std::vector<float> samples;

    std::size_t Frames() const { return channels > 0 ? samples.size() / static_cast<std::size_t>(channels) : 0; }
    // Seconds.
    float Length() const { return sampleRate > 0 ? static_cast<float>(Frames()) / static_cast<float>(sampleRate) : 0; }

    // Reads data/sounds/<name>.wav or .ogg; throws DataError naming the file when it is missing or broken.
    static std::shared_ptr<const AudioClip> Load(const std::string& name);
    static std::shared_ptr<const AudioClip> FromWav(const std::string& name, const std::string& bytes);
    static std::shared_ptr<const AudioClip> FromOgg(const std::string& name, const std::string& bytes);
};

}  // namespace engine
