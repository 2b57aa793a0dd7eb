/*
 * Turns engine textures into GL names ready to sample or draw into. Textures held by shared
 * pointers live in one map keyed by address, with a weak pointer telling whether the entry still
 * belongs to the same object; image files asked for by path live in a second map until
 * destruction. A version number decides when an image is sent again, and a size change decides
 * when a render target is remade. Failed loads are stored as texture 0, which the sampling methods
 * replace with a shared white texel.
 */
#include "engine/window/GpuTextures.h"

#include <stb_image.h>

#include <cstring>
#include <vector>

#include "engine/app/Assets.h"
#include "engine/app/Log.h"

namespace engine {
namespace {

// Loads a PNG as RGBA with the bottom row first, as GL wants; empty when it cannot.
std::vector<std::uint8_t> LoadImageFile(const std::string& path, int& width, int& height) {
    int channels = 0;
    stbi_uc* pixels = stbi_load(path.c_str(), &width, &height, &channels, 4);
    if (!pixels) return {};
    // Rows are copied in mirrored order: with a height of 3, row 0 lands in row 2, row 1 stays and
    // row 2 lands in row 0.
    std::vector<std::uint8_t> flipped(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    const std::size_t row = static_cast<std::size_t>(width) * 4;
    for (int y = 0; y < height; ++y)
        std::memcpy(flipped.data() + row * static_cast<std::size_t>(height - 1 - y), pixels + row * static_cast<std::size_t>(y), row);
    stbi_image_free(pixels);
    return flipped;
}

// Leaves the new texture bound on the active unit. A null rgba allocates storage with undefined
// contents, which is how render targets get their colour texture.
GLuint MakeTexture(int width, int height, const std::uint8_t* rgba, bool repeat) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    // Only level 0 exists, and GL's default minifying filter expects mipmaps; without this line
    // the texture would be incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    const GLint wrap = repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    return texture;
}

}  // namespace

GpuTextures::GpuTextures() {
    const std::uint8_t white[4] = {255, 255, 255, 255};
    _white = MakeTexture(1, 1, white, true);
}

GpuTextures::~GpuTextures() {
    for (auto& [key, entry] : _entries) Free(entry);
    for (auto& [key, file] : _files)
        if (file.texture) glDeleteTextures(1, &file.texture);
    glDeleteTextures(1, &_white);
}

// Releases the GL objects but keeps owner, version and isTarget, so the same entry can be filled
// again. Names are reset to 0, and GL ignores deleting 0, so a second call or one on a new entry
// does no harm.
void GpuTextures::Free(Entry& entry) {
    if (entry.isTarget) {
        glDeleteFramebuffers(1, &entry.target.framebuffer);
        glDeleteTextures(1, &entry.target.color);
        glDeleteRenderbuffers(1, &entry.target.depth);
        entry.target = {};
    } else if (entry.texture) {
        glDeleteTextures(1, &entry.texture);
    }
    entry.texture = 0;
}

void GpuTextures::Upload(Entry& entry, const Texture& texture) {
    Free(entry);
    // Recorded before loading, so an image that fails to load is not tried again on every draw,
    // only once its version changes.
    entry.version = texture.Version();
    const bool repeat = texture.WrapMode() == TextureWrapMode::Repeat;
    // The cast holds because Sampled sends render textures to TargetOf before it can reach this
    // method.
    const auto& image = static_cast<const Texture2D&>(texture);
    if (image.HasPixels()) {
        entry.texture = MakeTexture(image.Width(), image.Height(), image.Pixels().data(), repeat);
        return;
    }
    const std::string relative = "textures/" + texture.Name() + ".png";
    int width = 0, height = 0;
    std::vector<std::uint8_t> pixels;
    try {
        pixels = LoadImageFile(Assets::PathOf(relative).string(), width, height);
    } catch (const std::exception&) {
        pixels.clear();  // a name that leads out of the data folder
    }
    if (pixels.empty()) {
        Log::Warning("Texture " + texture.Name() + " not found (" + relative + "); drawn white");
        entry.texture = 0;
        return;
    }
    entry.texture = MakeTexture(width, height, pixels.data(), repeat);
}

GLuint GpuTextures::Sampled(const std::shared_ptr<Texture>& texture) {
    if (!texture) return _white;
    if (texture->IsRenderTexture()) return TargetOf(std::static_pointer_cast<RenderTexture>(texture)).color;
    Entry& entry = _entries[texture.get()];
    // A new texture can be allocated at the address of a destroyed one. The weak pointer then no
    // longer matches, and the stale entry is freed and reset, which also puts the version back to
    // its starting value so the upload below runs.
    if (entry.owner.lock() != texture) {
        Free(entry);
        entry = Entry{};
        entry.owner = texture;
    }
    if (entry.version != texture->Version()) Upload(entry, *texture);
    return entry.texture ? entry.texture : _white;
}

const GpuTextures::Target& GpuTextures::TargetOf(const std::shared_ptr<RenderTexture>& texture) {
    Entry& entry = _entries[texture.get()];
    if (entry.owner.lock() != texture) {
        Free(entry);
        entry = Entry{};
        entry.owner = texture;
        entry.isTarget = true;
    }
    Target& target = entry.target;
    // The returned reference points into the map entry; it stays valid when other entries are
    // added, but not after Collect erases this one.
    if (target.framebuffer && target.width == texture->Width() && target.height == texture->Height()) return target;
    // This resets the whole target, including its size, so width and height have to be assigned
    // afterwards.
    Free(entry);
    // Keep whatever is being drawn into now: a render texture may be made in the middle of a camera.
    GLint previousFramebuffer = 0;
    GLint previousViewport[4] = {0, 0, 0, 0};
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previousFramebuffer);
    glGetIntegerv(GL_VIEWPORT, previousViewport);
    target.width = texture->Width();
    target.height = texture->Height();
    target.color = MakeTexture(target.width, target.height, nullptr, false);
    glGenRenderbuffers(1, &target.depth);
    glBindRenderbuffer(GL_RENDERBUFFER, target.depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, target.width, target.height);
    glGenFramebuffers(1, &target.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target.color, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, target.depth);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        Log::Error("Render texture " + texture->Name() + " cannot be drawn into");
    // Clear once so an unrendered target samples as black, not garbage.
    glViewport(0, 0, target.width, target.height);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previousFramebuffer));
    glViewport(previousViewport[0], previousViewport[1], previousViewport[2], previousViewport[3]);
    return target;
}

GLuint GpuTextures::SampledFile(const std::string& relativePath, int* width, int* height) {
    auto it = _files.find(relativePath);
    if (it == _files.end()) {
        FileEntry file;
        std::vector<std::uint8_t> pixels;
        try {
            pixels = LoadImageFile(Assets::PathOf(relativePath).string(), file.width, file.height);
        } catch (const std::exception&) {
            pixels.clear();  // a path leaving the data folder
        }
        if (pixels.empty()) {
            Log::Warning("Image " + relativePath + " not found; drawn white");
            // Drops any size as well, so a missing image reports 0 x 0. The entry is still stored
            // below, which keeps the file from being read and the warning from being logged again.
            file = {};
        } else {
            file.texture = MakeTexture(file.width, file.height, pixels.data(), false);
        }
        it = _files.emplace(relativePath, file).first;
    }
    if (width) *width = it->second.width;
    if (height) *height = it->second.height;
    return it->second.texture ? it->second.texture : _white;
}

void GpuTextures::Collect() {
    for (auto it = _entries.begin(); it != _entries.end();) {
        if (it->second.owner.expired()) {
            // The entry holds plain GL names that erasing would not delete, so they are freed
            // first.
            Free(it->second);
            it = _entries.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine
