/*
 * Copies the framebuffer into memory through OpenGL and saves such a copy as a PNG. ReadPixels
 * needs a current context and returns the layout WritePng expects: four bytes a pixel, no row
 * padding.
 */
#include "engine/window/Screenshot.h"

#include <epoxy/gl.h>
#include <stb_image_write.h>

#include <cstring>

#include "engine/app/Log.h"

namespace engine {

std::vector<std::uint8_t> Screenshot::ReadPixels(int width, int height) {
    const std::size_t row = static_cast<std::size_t>(width) * 4;
    std::vector<std::uint8_t> bottomUp(row * static_cast<std::size_t>(height));
    // Whatever alignment was set before, rows now arrive unpadded, matching the buffer's size.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    std::vector<std::uint8_t> topDown(bottomUp.size());
    // OpenGL's first row is the bottom one: at height 3, row 0 is copied from row 2.
    for (int y = 0; y < height; ++y)
        std::memcpy(topDown.data() + row * static_cast<std::size_t>(y),
                    bottomUp.data() + row * static_cast<std::size_t>(height - 1 - y), row);
    // The screen has no use for alpha: store it opaque.
    for (std::size_t i = 3; i < topDown.size(); i += 4) topDown[i] = 255;
    return topDown;
}

bool Screenshot::WritePng(const std::filesystem::path& file, int width, int height, const std::vector<std::uint8_t>& rgba) {
    // With an error code a failed directory does not throw; the write below then fails and reports
    // it.
    std::error_code error;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), error);
    if (!stbi_write_png(file.string().c_str(), width, height, 4, rgba.data(), width * 4)) {
        Log::Error("Could not write the screenshot " + file.string());
        return false;
    }
    Log::Info("Screenshot written to " + file.string());
    return true;
}

}  // namespace engine
