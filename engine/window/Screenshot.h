#pragma once
#include <cstdint>
#include <filesystem>
#include <vector>

namespace engine {

// The pixels of the current framebuffer, written as a PNG.
class Screenshot {
public:
    // Reads width x height RGBA pixels, top row first (as images are stored).
    static std::vector<std::uint8_t> ReadPixels(int width, int height);
    // Writes a PNG; false (and a log line) when the file cannot be written.
    static bool WritePng(const std::filesystem::path& file, int width, int height, const std::vector<std::uint8_t>& rgba);
};

}  // namespace engine
