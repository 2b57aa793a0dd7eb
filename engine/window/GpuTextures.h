#pragma once
#include <epoxy/gl.h>

#include <memory>
#include <string>
#include <unordered_map>

#include "engine/render/Texture.h"

namespace engine {

// The GL side of textures: images uploaded once (again only when their contents
// change), render textures as framebuffers. Images load from data/textures/<name>.png;
// a missing image logs once and draws white.
class GpuTextures {
public:
    struct Target {
        GLuint framebuffer = 0;
        GLuint color = 0;
        GLuint depth = 0;
        int width = 0;
        int height = 0;
    };

    GpuTextures();
    ~GpuTextures();
    GpuTextures(const GpuTextures&) = delete;
    GpuTextures& operator=(const GpuTextures&) = delete;

    // The GL texture to sample; white when there is none.
    GLuint Sampled(const std::shared_ptr<Texture>& texture);
    GLuint White() const { return _white; }
    // An image file under data/ (a sprite sheet's texture), loaded once; white when missing.
    GLuint SampledFile(const std::string& relativePath, int* width, int* height);
    // The framebuffer of a render texture, made or remade to its size.
    const Target& TargetOf(const std::shared_ptr<RenderTexture>& texture);
    // Drops what belongs to textures nobody holds any more.
    void Collect();

private:
    struct Entry {
        std::weak_ptr<Texture> owner;
        GLuint texture = 0;
        std::uint64_t version = ~0ull;
        Target target;
        bool isTarget = false;
    };
    void Upload(Entry& entry, const Texture& texture);
    static void Free(Entry& entry);

    struct FileEntry {
        GLuint texture = 0;
        int width = 0;
        int height = 0;
    };
    std::unordered_map<const Texture*, Entry> _entries;
    std::unordered_map<std::string, FileEntry> _files;
    GLuint _white = 0;
};

}  // namespace engine
