/*
 * Gives a test pixels to sample and compare within a tolerance, from a PNG or from raw four-byte
 * pixels. Screen y counts up from the bottom while rows are stored from the top, so sampling flips
 * y.
 */
#pragma once
// Pixels of a window test's picture, read at screen coordinates (from the bottom-left).
#include <stb_image.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <vector>

struct TestImage {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;  // top row first, as image files keep them
    std::array<int, 3> At(float x, float y) const {
        // Points off the picture read the nearest edge pixel. At height 90, y 0 reads row 89 and y
        // 89 reads row 0.
        const int column = std::clamp(static_cast<int>(x), 0, width - 1);
        const int row = std::clamp(height - 1 - static_cast<int>(y), 0, height - 1);
        const std::size_t i = (static_cast<std::size_t>(row) * static_cast<std::size_t>(width) + static_cast<std::size_t>(column)) * 4;
        return {rgba[i], rgba[i + 1], rgba[i + 2]};
    }
};

inline TestImage LoadTestPng(const std::filesystem::path& file) {
    TestImage image;
    int channels = 0;
    // The 4 forces four channels whatever the file holds, matching the stride in At.
    stbi_uc* pixels = stbi_load(file.string().c_str(), &image.width, &image.height, &channels, 4);
    if (!pixels) return image;
    image.rgba.assign(pixels, pixels + static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 4);
    stbi_image_free(pixels);
    return image;
}

inline bool Near(const std::array<int, 3>& pixel, const std::array<int, 3>& expected, int tolerance = 12) {
    for (int i = 0; i < 3; ++i)
        if (std::abs(pixel[i] - expected[i]) > tolerance) return false;
    return true;
}

// The half rounds to nearest: 0.5 gives 128.
inline std::array<int, 3> Bytes(float r, float g, float b) {
    return {static_cast<int>(r * 255 + 0.5f), static_cast<int>(g * 255 + 0.5f), static_cast<int>(b * 255 + 0.5f)};
}
