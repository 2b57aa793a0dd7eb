#pragma once
#include <epoxy/gl.h>

#include <array>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/math/Math.h"
#include "engine/render/MeshRenderer.h"
#include "engine/window/FragmentCounter.h"
#include "engine/window/GlProgram.h"
#include "engine/window/GpuMeshes.h"
#include "engine/window/GpuTextures.h"
#include "engine/window/PrimitiveMesh.h"
#include "engine/window/SkyDome.h"
#include "engine/window/StaticBatches.h"
#include "engine/window/TerrainUnderWater.h"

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
        int terrainTriangles = 0;
        int skyTriangles = 0;
        int batched = 0;  // meshes drawn within the merged buffers of what stands still
        int meshTriangles = 0;  // triangles sent for meshes, merged ones included (not lines, particles or outlines)
        // Fragments shaded (passing the depth test) by layer: terrain, sky, meshes, water;
        // counted only while CountFragments is on.
        std::array<std::uint64_t, FragmentCounter::kParts> fragments{};
    };
    const Stats& LastStats() const { return _stats; }

    // Which parts of the world are drawn (all unless a benchmark says otherwise): the sky,
    // the terrains, the water, and the meshes, lines and particles that are not water.
    struct Layer {
        static constexpr unsigned kTerrain = 1, kSky = 2, kMeshes = 4, kWater = 8;
    };
    static constexpr unsigned kAllLayers = Layer::kTerrain | Layer::kSky | Layer::kMeshes | Layer::kWater;
    void SetLayers(unsigned layers) { _layers = layers; }
    // Counts each layer's fragments into LastStats (a measurement: each frame then waits for its end).
    void CountFragments(bool on) { _fragments.SetEnabled(on); }

private:
    using ShapeBuffers = GeometryBuffers;
    struct MeshUniforms {
        GLint model, viewProjection, view, normalMatrix, uvTransform, color, texture, lightDirection, lightColor,
            ambientSky, ambientEquator, ambientGround, fogColor, fog, cameraPosition, oceanReflection,
            terrainMultiplier, terrainAddition, time;
    };
    struct ColoredVertex {
        Vector3 position;
        Vector4 color;
        Vector2 uv;
    };
    struct TerrainBuffers {
        GLuint vao = 0, vbo = 0, ibo = 0;
        GLsizei indexCount = 0;
        GLsizei aboveWaterCount = 0;  // the first indices: what a camera above the water may see
        std::uint64_t version = 0;
        std::uint64_t lastFrame = 0;
        Matrix4 model{1};
        std::vector<WaterSurface> waters;
    };
    struct Frame;
    struct OutlinedMesh {
        const MeshRenderer* renderer;
        const GeometryBuffers* geometry;  // as drawn
        Matrix4 model;
    };

    // The terrain's mesh on the GPU, uploaded again whenever it, its place or the water changed.
    const TerrainBuffers& BuffersOf(const Terrain& terrain, const Matrix4& model, const std::vector<WaterSurface>& waters);
    // The level water surfaces this camera sees drawn opaque.
    std::vector<WaterSurface> OpaqueWaters(const Frame& frame) const;
    void ForgetUnseenTerrains();
    // Tells each renderer the camera will draw that it is about to be drawn (before any drawing).
    void AnnounceDraws(Camera& camera);

    void BuildShapes();
    // What a mesh renderer draws: its mesh from data when it names one that loaded, else its shape
    // (a round one at `level` of kRoundShapeLevels).
    const GeometryBuffers& GeometryOf(const MeshRenderer& renderer, int level = 0);
    void DrawSky(const Frame& frame);
    void DrawMeshes(Frame& frame);
    void DrawOutlines(const Frame& frame);
    void DrawLinesAndParticles(const Frame& frame);
    void AppendLine(const Frame& frame, const LineRenderer& line);
    void AppendParticles(const Frame& frame, const ParticleSystem& particles);

    GpuTextures& _textures;
    bool _ready = false;
    // The unit shapes at each of kRoundShapeLevels (only the round ones differ).
    std::array<std::array<ShapeBuffers, 6>, kRoundShapeLevels.size()> _shapes{};
    GpuMeshes _gpuMeshes;
    // Lit, unlit and water, each untextured then textured: mode * 2 + textured; then the water
    // sampling its reflection.
    static constexpr std::size_t kMeshPrograms = 7;
    static constexpr int kReflectedWaterProgram = 6;
    bool BuildMeshProgram(int program);  // false when it does not build (logged once)
    std::array<GlProgram, kMeshPrograms> _meshPrograms;
    std::array<bool, kMeshPrograms> _meshBuilt{};
    SkyDome _skyDome;
    GlProgram _coloredProgram;
    GlProgram _outlineProgram;
    std::array<MeshUniforms, kMeshPrograms> _mesh{};
    GLuint _coloredVao = 0, _coloredVbo = 0;
    std::size_t _coloredCapacity = 0;
    std::vector<ColoredVertex> _colored;
    std::vector<OutlinedMesh> _outlined;  // this camera's outlined meshes, drawn after the rest
    int _screenWidth = 1;
    int _screenHeight = 1;
    // Below full render scale the screen's cameras draw into this smaller picture, stretched
    // onto the window at the end of the frame.
    struct ScaledScreen {
        GLuint framebuffer = 0, color = 0, depth = 0;
        int width = 0, height = 0;
    };
    void UseScaledScreen(int width, int height);
    ScaledScreen _scaled;
    GLuint _screenFramebuffer = 0;
    float _time = 0;
    Stats _stats;
    unsigned _layers = kAllLayers;
    std::unordered_map<const Terrain*, TerrainBuffers> _terrainBuffers;
    std::vector<std::uint32_t> _orderedIndices;
    std::uint64_t _frameNumber = 0;
    FragmentCounter _fragments;
    StaticBatches _staticBatches;
};

}  // namespace engine
