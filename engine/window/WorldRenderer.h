#pragma once
#include <epoxy/gl.h>

#include <array>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/math/Math.h"
#include "engine/render/MeshRenderer.h"
#include "engine/window/GlProgram.h"
#include "engine/window/GpuTextures.h"

namespace engine {

class Camera;
class LineRenderer;
class ParticleSystem;
class Terrain;

// Draws the world as the render state holds it: every enabled camera in depth
// order (cameras with a target texture first), each clearing as its flags say,
// the sky, the terrains and then the mesh renderers it sees (opaque ones, then
// transparent ones far to near) lit by the sun and the ambient gradient under
// fog, then lines and particles. Each shape is uploaded once; lines and particles share one
// streamed buffer per camera.
class WorldRenderer {
public:
    explicit WorldRenderer(GpuTextures& textures);
    ~WorldRenderer();
    WorldRenderer(const WorldRenderer&) = delete;
    WorldRenderer& operator=(const WorldRenderer&) = delete;

    bool Ready() const { return _ready; }
    // Draws every camera; the screen is drawableWidth x drawableHeight pixels.
    void DrawFrame(int drawableWidth, int drawableHeight, float time);
    // Draws one camera now (a render on request).
    void DrawCamera(Camera& camera);

    struct Stats {
        int cameras = 0;
        int meshes = 0;
        int culled = 0;
        int outlines = 0;
    };
    const Stats& LastStats() const { return _stats; }

private:
    struct ShapeBuffers {
        GLuint vao = 0, vbo = 0, ibo = 0;
        GLsizei indexCount = 0;
        float boundsRadius = 0;
    };
    struct MeshUniforms {
        GLint model, viewProjection, view, normalMatrix, uvTransform, color, texture, lightDirection, lightColor,
            ambientSky, ambientEquator, ambientGround, fogColor, fog, cameraPosition, oceanReflection,
            terrainMultiplier, terrainAddition, time, textured;
    };
    struct ColoredVertex {
        Vector3 position;
        Vector4 color;
        Vector2 uv;
    };
    struct TerrainBuffers {
        GLuint vao = 0, vbo = 0, ibo = 0;
        GLsizei indexCount = 0;
        std::uint64_t version = 0;
        std::uint64_t lastFrame = 0;
    };
    struct Frame;
    struct OutlinedMesh {
        const MeshRenderer* renderer;
        Matrix4 model;
    };

    // The terrain's mesh on the GPU, uploaded again whenever it changed.
    const TerrainBuffers& BuffersOf(const Terrain& terrain);
    void ForgetUnseenTerrains();

    void BuildShapes();
    void DrawSky(const Frame& frame);
    void DrawMeshes(Frame& frame);
    void DrawOutlines(const Frame& frame);
    void DrawLinesAndParticles(const Frame& frame);
    void AppendLine(const Frame& frame, const LineRenderer& line);
    void AppendParticles(const Frame& frame, const ParticleSystem& particles);

    GpuTextures& _textures;
    bool _ready = false;
    std::array<ShapeBuffers, 6> _shapes{};
    std::array<GlProgram, 3> _meshPrograms;  // lit, unlit, water
    GlProgram _skyProgram;
    GlProgram _coloredProgram;
    GlProgram _outlineProgram;
    std::array<MeshUniforms, 3> _mesh{};
    GLuint _emptyVao = 0;
    GLuint _coloredVao = 0, _coloredVbo = 0;
    std::size_t _coloredCapacity = 0;
    std::vector<ColoredVertex> _colored;
    std::vector<OutlinedMesh> _outlined;  // this camera's outlined meshes, drawn after the rest
    int _screenWidth = 1;
    int _screenHeight = 1;
    float _time = 0;
    Stats _stats;
    std::unordered_map<const Terrain*, TerrainBuffers> _terrainBuffers;
    std::uint64_t _frameNumber = 0;
};

}  // namespace engine
