/*
 * Draws the 3D world with OpenGL, one camera after another. DrawFrame takes the cameras that draw
 * into textures first and the screen's after them; DrawCamera clears the target, fills a Frame
 * with matrices and frustum planes, and hands it to DrawMeshes and then DrawLinesAndParticles.
 * DrawMeshes goes through the land, the merged still meshes, the opaque items, the transparent
 * ones and the outlines, with the sky fitted in after the last opaque item. Programs, buffers and
 * counters are members shared by the cameras, while a Frame lives for one camera only. An OpenGL
 * context must be current throughout, from constructor to destructor.
 */
#include "engine/window/WorldRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/app/Log.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderState.h"
#include "engine/render/Shader.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/terrain/Terrain.h"
#include "engine/window/PrimitiveMesh.h"
#include "engine/window/WaterReflection.h"

namespace engine {
namespace {

// One source, three programs: MODE 0 lit (the land too, tinted by the terrain
// colours), 1 unlit, 2 water; each untextured and, built when first needed, textured. Lighting and fog are worked out per vertex, which
// a software renderer can afford at 1280x720; only the water shades per pixel. An untextured lit or unlit
// surface gets its whole colour, fog included, at the vertices: a software renderer pays for every value
// it interpolates and every operation, per pixel, and a uniform colour under smooth light looks the same.
const char* kMeshVertex = R"(
#if TEXTURED == 0 && MODE != 2
#define VERTEX_COLOUR 1
#else
#define VERTEX_COLOUR 0
#endif
#if TEXTURED == 0 && MODE == 2
#define FOLDED_WATER 1
#else
#define FOLDED_WATER 0
#endif
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;  // terrains colour their vertices; shapes read white
uniform mat4 uModel;
uniform mat4 uViewProjection;
uniform mat4 uView;
uniform mat3 uNormalMatrix;
uniform vec4 uUvTransform;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uAmbientSky;
uniform vec3 uAmbientEquator;
uniform vec3 uAmbientGround;
uniform vec4 uFog;  // mode (0 off, 1 linear, 2 exp, 3 exp2), start, end, density
#if VERTEX_COLOUR || FOLDED_WATER
uniform vec4 uColor;
uniform vec4 uFogColor;
#endif
#if VERTEX_COLOUR
uniform vec4 uTerrainMultiplier;
uniform vec4 uTerrainAddition;
out vec3 vColor;
#elif FOLDED_WATER
// An untextured sea's colour is base + reflection * how much sky it shows + highlight * shimmer,
// fog included: everything but the ripples is worked out here.
uniform vec4 uOceanReflection;
#if REFLECTED
out vec3 vWaterBase;
out vec3 vWaterReflection;
out vec3 vWaterHighlight;
#else
// The colour at no ripple and how far the ripples swing it: a pixel adds swing * ripples.
out vec3 vWaterMid;
out vec3 vWaterSwing;
#endif
#if REFLECTED
// Where the surface lies on the screen, which is where the mirrored view drew what it reflects.
out vec4 vScreen;
out float vKeep;
#endif
#else
out vec2 vUv;
out float vFogKeep;
#if MODE == 0
out vec3 vLight;
#endif
#endif
#if MODE == 2
out vec2 vRipplePhase;
out float vFresnel;
#if !FOLDED_WATER
out float vHighlight;
#endif
uniform vec3 uCameraPosition;
uniform float uTime;
#endif
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
#if !VERTEX_COLOUR && !FOLDED_WATER
    vUv = aUv * uUvTransform.xy + uUvTransform.zw;
#endif
    float depth = -(uView * world).z;
    float keep = 1.0;
    if (uFog.x > 0.5) {
        if (uFog.x < 1.5) keep = clamp((uFog.z - depth) / max(uFog.z - uFog.y, 0.0001), 0.0, 1.0);
        else if (uFog.x < 2.5) keep = exp(-uFog.w * depth);
        else keep = exp(-(uFog.w * depth) * (uFog.w * depth));
    }
    vec3 n = normalize(uNormalMatrix * aNormal);
#if MODE == 0
    vec3 ambient = n.y > 0.0 ? mix(uAmbientEquator, uAmbientSky, n.y) : mix(uAmbientEquator, uAmbientGround, -n.y);
    // A terrain's vertex colour rides on the light: no extra value to interpolate per pixel.
    vec3 light = (ambient + uLightColor * max(dot(n, -uLightDirection), 0.0)) * aColor.rgb;
#endif
#if VERTEX_COLOUR
#if MODE == 0
    vec3 rgb = (uColor.rgb * uTerrainMultiplier.rgb + uTerrainAddition.rgb) * light;
#else
    vec3 rgb = uColor.rgb;
#endif
    vColor = mix(uFogColor.rgb, rgb, keep);
#elif !FOLDED_WATER
    vFogKeep = keep;
#if MODE == 0
    vLight = light;
#endif
#endif
#if MODE == 2
    // The surface's look per vertex; the ripples add their shimmer per pixel.
    vec3 toCamera = normalize(uCameraPosition - world.xyz);
    float facing = 1.0 - max(dot(n, toCamera), 0.0);
    vFresnel = facing * facing * facing;
    float highlight = max(dot(n, normalize(toCamera - uLightDirection)), 0.0);
    highlight *= highlight; highlight *= highlight; highlight *= highlight; highlight *= highlight;
#if FOLDED_WATER
    vec3 lit = uAmbientSky + uLightColor * max(-uLightDirection.y, 0.0);
    vec3 base = mix(uFogColor.rgb, uColor.rgb * lit, keep);
    vec3 reflection = keep * lit * (uOceanReflection.rgb - uColor.rgb);
    vec3 glint = keep * 0.5 * highlight * uLightColor;
#if REFLECTED
    vWaterBase = base;
    vWaterReflection = reflection;
    vWaterHighlight = glint;
    vScreen = uViewProjection * world;
    vKeep = keep;
#else
    // base + reflection * clamp(fresnel * (0.6 + shimmer)) + glint * shimmer, with the shimmer
    // running 0..1, as a straight line in the shimmer: through the clamp's two ends, lifted by
    // half its gap at the bend, where the far sea turns fully to sky (elsewhere it is exact).
    float least = clamp(vFresnel * 0.6, 0.0, 1.0), most = clamp(vFresnel * 1.6, 0.0, 1.0);
    float bend = clamp(1.0 / max(vFresnel, 0.0001) - 0.6, 0.0, 1.0);
    float lift = 0.5 * (min(vFresnel * (0.6 + bend), 1.0) - mix(least, most, bend));
    least += lift;
    most += lift;
    vec3 swing = reflection * (most - least) + glint;
    vWaterMid = base + reflection * least + 0.5 * swing;
    vWaterSwing = swing;
#endif
#else
    vHighlight = highlight;
#endif
    vRipplePhase = vec2(world.x * 0.8 + world.z * 0.3 + uTime * 1.3, world.z * 0.7 - world.x * 0.2 + uTime * 1.1);
#if FOLDED_WATER && !REFLECTED
    vRipplePhase *= 0.15915494;  // in turns: the pixel takes its fraction straight away
#endif
#endif
    gl_Position = uViewProjection * world;
}
)";

// The pixel half of the mesh programs. Its inputs stand under the same MODE, TEXTURED and
// REFLECTED conditions as the vertex half's outputs, so a value added to one has to be added to
// the other under the same condition or the program will not link. The #version line is missing
// here because BuildMeshProgram puts it in front together with the three defines.
const char* kMeshFragment = R"(
#if TEXTURED == 0 && MODE != 2
#define VERTEX_COLOUR 1
#else
#define VERTEX_COLOUR 0
#endif
#if TEXTURED == 0 && MODE == 2
#define FOLDED_WATER 1
#else
#define FOLDED_WATER 0
#endif
#if VERTEX_COLOUR
in vec3 vColor;
#elif FOLDED_WATER
#if REFLECTED
in vec3 vWaterBase;
in vec3 vWaterReflection;
in vec3 vWaterHighlight;
#else
in vec3 vWaterMid;
in vec3 vWaterSwing;
#endif
#if REFLECTED
in vec4 vScreen;
in float vKeep;
#endif
#else
in vec2 vUv;
in float vFogKeep;
#if MODE == 0
in vec3 vLight;
#endif
#endif
#if MODE == 2
in vec2 vRipplePhase;
in float vFresnel;
#if !FOLDED_WATER
in float vHighlight;
#endif
#endif
out vec4 fragColor;
uniform vec4 uColor;
uniform sampler2D uTexture;
uniform vec4 uFogColor;
uniform vec4 uTerrainMultiplier;
uniform vec4 uTerrainAddition;
uniform vec3 uCameraPosition;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uAmbientSky;
uniform vec4 uOceanReflection;
uniform float uTime;
#if MODE == 2
// sin(phase) within 6 %, from two parabolas: a software renderer's sin costs several times more.
vec2 Wave(vec2 phase) {
    vec2 t = 1.0 - 2.0 * fract(phase * 0.15915494);  // sin(phase) = sin(pi * t)
    return 4.0 * t * (1.0 - abs(t));
}
#endif
void main() {
#if VERTEX_COLOUR
    fragColor = vec4(vColor, uColor.a);
#elif FOLDED_WATER && !REFLECTED
    // Two moving ripples, each t * (1 - |t|) = sin(pi * t) / 4 within 6 %: where they tilt the
    // surface away the sky shows more.
    vec2 t = 1.0 - 2.0 * fract(vRipplePhase);
    vec2 ripple = t - t * abs(t);
    fragColor = vec4(vWaterMid + vWaterSwing * (ripple.x + ripple.y), uColor.a);
#elif FOLDED_WATER
    // Two moving ripples: where they tilt the surface away the sky shows more.
    vec2 ripple = Wave(vRipplePhase);
    float shimmer = 0.5 + 0.25 * (ripple.x + ripple.y);
#if REFLECTED
    // The mirrored world, shaken a little by the ripples, more of it at grazing angles.
    vec2 uv = vScreen.xy / vScreen.w * 0.5 + 0.5 + ripple * 0.004;
    // tinted by the water's own colour, which never lets it go white
    vec3 mirrored = texture(uTexture, uv).rgb * mix(vec3(1.0), uColor.rgb * 2.2, 0.4);
    float amount = clamp(0.3 + vFresnel * (0.45 + shimmer), 0.0, 0.85) * vKeep;
    vec3 rgb = mix(vWaterBase, mirrored, amount) + vWaterHighlight * shimmer;
#endif
    fragColor = vec4(rgb, uColor.a);
#else
    // Sampling costs a software renderer dearly: untextured surfaces have their own
    // program without it (a branch on a uniform still pays for the sample).
#if TEXTURED
    vec4 albedo = texture(uTexture, vUv) * uColor;
#else
    vec4 albedo = uColor;
#endif
#if MODE == 0
    vec3 rgb = (albedo.rgb * uTerrainMultiplier.rgb + uTerrainAddition.rgb) * vLight;
#elif MODE == 1
    vec3 rgb = albedo.rgb;
#else
    // Two moving ripples: where they tilt the surface away the sky shows more.
    vec2 ripple = Wave(vRipplePhase);
    float shimmer = 0.5 + 0.25 * (ripple.x + ripple.y);
    vec3 surface = mix(albedo.rgb, uOceanReflection.rgb, clamp(vFresnel * (0.6 + shimmer), 0.0, 1.0));
    vec3 rgb = surface * (uAmbientSky + uLightColor * max(-uLightDirection.y, 0.0));
    rgb += uLightColor * (0.5 * vHighlight * shimmer);
#endif
    fragColor = vec4(mix(uFogColor.rgb, rgb, vFogKeep), albedo.a);
#endif
}
)";

// Lines and particles arrive here already in world space, widened or turned to the camera by
// AppendLine and AppendParticles, so there is no model matrix.
const char* kColoredVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aColor;
layout(location = 2) in vec2 aUv;
uniform mat4 uViewProjection;
out vec4 vColor;
out vec2 vUv;
void main() {
    vColor = aColor;
    vUv = aUv;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

// The fade is 1.5 times the distance left to the rim, capped at the vertex's alpha. With an alpha
// of 1 a particle is solid out to a third of its radius, has 0.75 halfway out and reaches 0 at the
// rim; the corners of its square, which lie further out, are clamped to 0.
const char* kColoredFragment = R"(#version 330 core
in vec4 vColor;
in vec2 vUv;
out vec4 fragColor;
void main() {
    // Particles carry uv in 0..1 and fade to a round edge; lines carry uv.y = 2 and stay solid.
    float alpha = vColor.a;
    if (vUv.y <= 1.0) alpha *= clamp(1.0 - length(vUv * 2.0 - 1.0), 0.0, 1.0) * 1.5;
    fragColor = vec4(vColor.rgb, min(alpha, vColor.a));
}
)";

// The outline: the shape drawn again, every vertex pushed away from the shape's centre on
// the screen by a few pixels, in one flat colour. Drawn from its back faces (both faces for
// the flat shapes, set a little deeper), so the shape itself covers all of it but the rim
// around its silhouette, and whatever stands in front hides the rim as it hides the shape.
const char* kOutlineVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
uniform mat4 uModel;
uniform mat4 uViewProjection;
uniform vec2 uViewport;
uniform float uWidth;
uniform float uDepthPush;
void main() {
    mat4 toClip = uViewProjection * uModel;
    vec4 clip = toClip * vec4(aPosition, 1.0);
    vec4 centre = toClip * vec4(0.0, 0.0, 0.0, 1.0);
    vec2 away = (clip.xy / clip.w - centre.xy / centre.w) * uViewport;
    float span = length(away);
    vec2 push = span > 1e-4 ? away / span : vec2(0.0);
    clip.xy += push * (2.0 * uWidth) / uViewport * clip.w;
    clip.z += uDepthPush * clip.w;
    gl_Position = clip;
}
)";

// One flat colour without light or fog. DrawOutlines gives it an alpha of 1 and draws with
// blending off.
const char* kOutlineFragment = R"(#version 330 core
out vec4 fragColor;
uniform vec4 uColor;
void main() { fragColor = uColor; }
)";

Vector3 Rgb(const Color& color) { return {color.r, color.g, color.b}; }
Vector4 Rgba(const Color& color) { return {color.r, color.g, color.b, color.a}; }

// The fragment counter's part for each layer.
constexpr int kTerrainPart = 0, kSkyPart = 1, kMeshesPart = 2, kWaterPart = 3;

// The result is the shading mode, not an index into the programs: callers compare it with 2 to
// find water, and DrawMeshes doubles it to get the index, so that water's 2 becomes program 4.
int ProgramOf(const std::string& shader) { return MeshModeOf(shader); }

}  // namespace

// What DrawCamera works out once for a camera and its drawing methods then read. Two members
// change along the way: DrawMeshes fills opaqueWaters before the land and the sky need it, and
// clears skyPending once the sky is drawn.
struct WorldRenderer::Frame {
    Camera* camera = nullptr;
    Matrix4 view{1};
    Matrix4 projection{1};
    Matrix4 viewProjection{1};
    // Each plane is a unit normal pointing into the view, with the offset in w, in the order left,
    // right, bottom, top, near, far.
    std::array<Vector4, 6> planes{};
    Vector3 cameraPosition{0};
    Vector3 cameraRight{1, 0, 0};
    Vector3 cameraUp{0, 1, 0};
    std::shared_ptr<RenderTexture> target;
    // The height of the camera's viewport, not of the whole target: a camera that fills half of a
    // 720-pixel picture has 360 here, and the level of detail is chosen from that.
    int targetHeight = 1;  // pixels of the camera's picture
    // Set when the camera clears to a skybox. The sky is then owed until DrawMeshes draws it,
    // either before the first transparent item or at its very end.
    bool skyPending = false;
    std::vector<WaterSurface> opaqueWaters;  // the level seas this camera sees drawn opaque

    // Tests a bounding sphere against the six planes. It is dropped only when it lies wholly
    // behind one of them: with a radius of 2, a centre 3 behind a plane is out and a centre 1
    // behind is kept. A sphere just outside a corner of the view may still pass, which costs a
    // draw call but loses nothing. The planes must be normalised, or the radius would be compared
    // with a scaled distance.
    bool Sees(const Vector3& centre, float radius) const {
        for (const Vector4& plane : planes)
            if (glm::dot(Vector3(plane), centre) + plane.w < -radius) return false;
        return true;
    }
};

// Builds one variant of the mesh shader on first use and tells whether it can be drawn with. An
// index is mode * 2 + textured, so 3 gives mode 1 with a texture; the reflected water has an index
// of its own, which stands for mode 2, untextured, with REFLECTED set.
bool WorldRenderer::BuildMeshProgram(int program) {
    const auto index = static_cast<std::size_t>(program);
    if (_meshBuilt[index]) return _meshPrograms[index].Id() != 0;
    // Marked before the build, so that a variant that fails is not compiled again for each mesh
    // that asks for it; later calls answer from the program's id.
    _meshBuilt[index] = true;
    const bool reflected = program == kReflectedWaterProgram;
    const int mode = reflected ? 2 : program / 2;
    // GLSL wants #version ahead of everything else, and the defines have to come before the first
    // #if that tests them.
    const std::string prefix = "#version 330 core\n#define MODE " + std::to_string(mode) + "\n#define TEXTURED " +
                               std::to_string(reflected ? 0 : program % 2) + "\n#define REFLECTED " +
                               std::to_string(reflected ? 1 : 0) + "\n";
    const std::string vertex = prefix + kMeshVertex, fragment = prefix + kMeshFragment;
    GlProgram& p = _meshPrograms[index];
    if (!p.Build("mesh " + std::to_string(program), vertex.c_str(), fragment.c_str())) return false;
    // Filled by position, so this order has to follow the order of the fields in MeshUniforms. A
    // variant need not use every uniform, and OpenGL ignores a value set at location -1.
    _mesh[index] = {
            p.Uniform("uModel"),          p.Uniform("uViewProjection"),   p.Uniform("uView"),
            p.Uniform("uNormalMatrix"),   p.Uniform("uUvTransform"),      p.Uniform("uColor"),
            p.Uniform("uTexture"),        p.Uniform("uLightDirection"),   p.Uniform("uLightColor"),
            p.Uniform("uAmbientSky"),     p.Uniform("uAmbientEquator"),   p.Uniform("uAmbientGround"),
            p.Uniform("uFogColor"),       p.Uniform("uFog"),              p.Uniform("uCameraPosition"),
            p.Uniform("uOceanReflection"), p.Uniform("uTerrainMultiplier"), p.Uniform("uTerrainAddition"),
            p.Uniform("uTime")};
    return true;
}

// Compiles what the first frame needs and creates the shared buffers. Any program that fails to
// build ends the constructor early with _ready unset, and then DrawFrame and DrawCamera return
// without drawing.
WorldRenderer::WorldRenderer(GpuTextures& textures) : _textures(textures) {
    // The untextured programs now (the shipped world draws with them); textured ones on demand.
    for (int mode = 0; mode < 3; ++mode)
        if (!BuildMeshProgram(mode * 2)) return;
    if (!_skyDome.Build() || !_coloredProgram.Build("colored", kColoredVertex, kColoredFragment) ||
        !_outlineProgram.Build("outline", kOutlineVertex, kOutlineFragment))
        return;
    BuildShapes();
    glGenVertexArrays(1, &_coloredVao);
    // This buffer has no storage yet; DrawLinesAndParticles allocates it when there is something
    // to draw.
    glGenBuffers(1, &_coloredVbo);
    glBindVertexArray(_coloredVao);
    glBindBuffer(GL_ARRAY_BUFFER, _coloredVbo);
    // The locations 0, 1 and 2 are those declared in kColoredVertex. The vertex array remembers
    // them together with the buffer bound now, so drawing later needs only the array bound.
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(ColoredVertex), reinterpret_cast<void*>(offsetof(ColoredVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, sizeof(ColoredVertex), reinterpret_cast<void*>(offsetof(ColoredVertex, color)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(ColoredVertex), reinterpret_cast<void*>(offsetof(ColoredVertex, uv)));
    glBindVertexArray(0);
    // Reached only when everything above has been built.
    _ready = true;
}

// Gives back the OpenGL objects created by this class itself, so the context must still be
// current. Names that are still 0 do no harm, since the glDelete calls ignore them.
WorldRenderer::~WorldRenderer() {
    for (auto& level : _shapes)
        for (ShapeBuffers& shape : level) {
            glDeleteVertexArrays(1, &shape.vao);
            glDeleteBuffers(1, &shape.vbo);
            glDeleteBuffers(1, &shape.ibo);
        }
    for (auto& [terrain, buffers] : _terrainBuffers) {
        glDeleteVertexArrays(1, &buffers.vao);
        glDeleteBuffers(1, &buffers.vbo);
        glDeleteBuffers(1, &buffers.ibo);
    }
    glDeleteVertexArrays(1, &_coloredVao);
    glDeleteBuffers(1, &_coloredVbo);
    // The scaled screen is made only once a render scale below 1 has been used, and its three
    // objects are created together, so one test covers them all.
    if (_scaled.framebuffer) {
        glDeleteFramebuffers(1, &_scaled.framebuffer);
        glDeleteRenderbuffers(1, &_scaled.color);
        glDeleteRenderbuffers(1, &_scaled.depth);
    }
}

// Uploads every primitive shape at every level of detail. The second index is the value of the
// PrimitiveShape and the first the place in kRoundShapeLevels, so both tables have to keep the
// same order as the code that looks a shape up.
void WorldRenderer::BuildShapes() {
    for (std::size_t level = 0; level < _shapes.size(); ++level)
        for (std::size_t i = 0; i < _shapes[level].size(); ++i) {
            const PrimitiveMesh mesh = PrimitiveMesh::Build(static_cast<PrimitiveShape>(i), kRoundShapeLevels[level]);
            ShapeBuffers& shape = _shapes[level][i];
            glGenVertexArrays(1, &shape.vao);
            glGenBuffers(1, &shape.vbo);
            glGenBuffers(1, &shape.ibo);
            glBindVertexArray(shape.vao);
            glBindBuffer(GL_ARRAY_BUFFER, shape.vbo);
            glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.vertices.size() * sizeof(PrimitiveMesh::Vertex)),
                         mesh.vertices.data(), GL_STATIC_DRAW);
            // The index buffer binding is stored in the vertex array, so the array has to be bound
            // first.
            glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, shape.ibo);
            glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(std::uint32_t)),
                         mesh.indices.data(), GL_STATIC_DRAW);
            using V = PrimitiveMesh::Vertex;
            // Location 3, the vertex colour, stays switched off. The shader then reads the
            // constant that DrawMeshes sets to white.
            glEnableVertexAttribArray(0);
            glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(V), reinterpret_cast<void*>(offsetof(V, position)));
            glEnableVertexAttribArray(1);
            glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(V), reinterpret_cast<void*>(offsetof(V, normal)));
            glEnableVertexAttribArray(2);
            glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(V), reinterpret_cast<void*>(offsetof(V, uv)));
            // Unbound before the next shape binds its index buffer, which would otherwise replace
            // this one in the array.
            glBindVertexArray(0);
            shape.indexCount = static_cast<GLsizei>(mesh.indices.size());
            shape.boundsRadius = mesh.boundsRadius;
        }
}

// Returns the terrain's copy on the graphics card, made again only when its mesh version, its
// placement or the waters over it have changed. The placement counts although the vertices stay in
// local space, because the triangles are sorted by where they lie in the world. The entry is
// created on the first call, and the reference stays good until ForgetUnseenTerrains drops it.
const WorldRenderer::TerrainBuffers& WorldRenderer::BuffersOf(const Terrain& terrain, const Matrix4& model,
                                                              const std::vector<WaterSurface>& waters) {
    TerrainBuffers& buffers = _terrainBuffers[&terrain];
    // Noted before the early return, so that a terrain drawn from an unchanged copy also counts as
    // seen.
    buffers.lastFrame = _frameNumber;
    if (buffers.version == terrain.MeshVersion() && buffers.model == model && buffers.waters == waters) return buffers;
    const Terrain::Mesh& mesh = terrain.GetMesh();
    // _orderedIndices is a scratch list kept between calls to reuse its memory; it is emptied and
    // filled again here.
    const std::size_t aboveWater = OrderTrianglesAboveWater(mesh, model, waters, _orderedIndices);
    // The names are made once. A later change uploads new contents under the same names, so the
    // old storage is replaced and not leaked.
    if (!buffers.vao) {
        glGenVertexArrays(1, &buffers.vao);
        glGenBuffers(1, &buffers.vbo);
        glGenBuffers(1, &buffers.ibo);
    }
    glBindVertexArray(buffers.vao);
    glBindBuffer(GL_ARRAY_BUFFER, buffers.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.vertices.size() * sizeof(Terrain::Vertex)),
                 mesh.vertices.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers.ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(_orderedIndices.size() * sizeof(std::uint32_t)),
                 _orderedIndices.data(), GL_STATIC_DRAW);
    using V = Terrain::Vertex;
    // Locations 0, 1 and 3 are position, normal and colour. Location 2, the texture coordinate, is
    // left off because the land is drawn with program 0, which does not read it.
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(V), reinterpret_cast<void*>(offsetof(V, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(V), reinterpret_cast<void*>(offsetof(V, normal)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, sizeof(V), reinterpret_cast<void*>(offsetof(V, color)));
    glBindVertexArray(0);
    buffers.indexCount = static_cast<GLsizei>(_orderedIndices.size());
    // The length of the front part of the index buffer. Drawing this many indices leaves out the
    // ground under water; drawing indexCount takes all of it.
    buffers.aboveWaterCount = static_cast<GLsizei>(aboveWater);
    // The three values compared at the top are stored last, once the buffers match them.
    buffers.version = terrain.MeshVersion();
    buffers.model = model;
    buffers.waters = waters;
    return buffers;
}

// Collects the rectangles of water that hide whatever lies below them, for sorting the land's
// triangles and for cutting the sky. A surface is listed only if it is the built-in plane, has a
// water shader, is practically opaque and lies level with its sides along the world's axes. One
// that fails a test is left out, which costs some hidden triangles but never removes visible
// ground.
std::vector<WaterSurface> WorldRenderer::OpaqueWaters(const Frame& frame) const {
    std::vector<WaterSurface> waters;
    // With the water layer switched off nothing covers the ground, so nothing may be cut away.
    if (!(_layers & Layer::kWater)) return waters;
    for (Renderer* renderer : Engine::Current().GetRender().renderers) {
        if (renderer->RendererKind() != Renderer::Kind::Mesh) continue;
        auto* mesh = static_cast<MeshRenderer*>(renderer);
        const Material& material = mesh->GetMaterial();
        // A mirrored view (the sea's reflection) leaves the sea out but stands on its plane: what
        // lies under it is cut away all the same.
        if (mesh->HasMesh() || mesh->Shape() != PrimitiveShape::Plane || ProgramOf(material.ShaderName()) != 2 || material.GetColor().a < 0.999f ||
            !(frame.camera->SeesLayer(renderer->GetGameObject().Layer()) || MirroredView(frame.view)))
            continue;
        // Only a level plane facing up, turned in quarter turns, covers exactly its rectangle.
        const Matrix4 model = mesh->GetTransform().LocalToWorldMatrix();
        // The first three columns of the model matrix are the plane's own axes in world space,
        // with their scale in their lengths.
        const Vector3 across(model[0]), up(model[1]), along(model[2]);
        const float tolerance = 1e-4f;
        // The tolerance is multiplied by the length of the axis, so a plane scaled by 100 is
        // judged by its angle just as one scaled by 1. A plane facing down is refused here too.
        if (!(up.y > 0) || std::abs(across.y) > tolerance * glm::length(across) || std::abs(along.y) > tolerance * glm::length(along))
            continue;
        // An axis that runs along x or along z passes. A plane turned by 45 degrees would fill
        // only part of its bounding rectangle, and ground beside it would be taken for hidden.
        const bool square = std::abs(across.z) <= tolerance * glm::length(across) || std::abs(across.x) <= tolerance * glm::length(across);
        if (!square) continue;
        WaterSurface water;
        const Vector3 centre(model[3]);
        // Absolute values make quarter turns and negative scales come out alike. A plane scaled by
        // 20 both ways has half extents of 20 * 5 = 100, so around x = 10 it reaches from -90 to
        // 110.
        const Vector3 half = glm::abs(across) * 5.0f + glm::abs(along) * 5.0f;  // the plane spans -5..5
        water = {centre.x - half.x, centre.x + half.x, centre.z - half.z, centre.z + half.z, centre.y};
        waters.push_back(water);
    }
    return waters;
}

// Frees the copies of terrains that no camera has drawn for 120 frames. DrawFrame calls it every
// 60 frames, so a copy goes between 120 and 179 frames after its last use.
void WorldRenderer::ForgetUnseenTerrains() {
    // A terrain not drawn for a while is gone or out of sight: its copy is made again if needed.
    std::erase_if(_terrainBuffers, [this](auto& entry) {
        if (_frameNumber - entry.second.lastFrame < 120) return false;
        // The map entry holds only names, so the objects have to be deleted before it is erased.
        glDeleteVertexArrays(1, &entry.second.vao);
        glDeleteBuffers(1, &entry.second.vbo);
        glDeleteBuffers(1, &entry.second.ibo);
        return true;
    });
}

// Draws every camera for one frame and leaves the window's framebuffer at full size for what is
// drawn next. The time drives the ripples and the objects in the sky.
void WorldRenderer::DrawFrame(int drawableWidth, int drawableHeight, float time) {
    if (!_ready) return;
    // The number stands for the whole frame, however many cameras it has: StaticBatches counts
    // steady frames by it and BuffersOf notes it as the last use.
    ++_frameNumber;
    if (_frameNumber % 60 == 0) ForgetUnseenTerrains();
    const int fullWidth = std::max(1, drawableWidth);
    const int fullHeight = std::max(1, drawableHeight);
    _screenWidth = fullWidth;
    _screenHeight = fullHeight;
    _screenFramebuffer = 0;
    const float scale = QualitySettings::RenderScale();
    // Below full scale the cameras draw into a smaller picture of our own: 1280x720 at 0.5 becomes
    // 640x360, a quarter of the pixels. From 0.999 up they draw straight into the window, which
    // saves the copy at the end.
    if (scale < 0.999f) {
        _screenWidth = std::max(1, static_cast<int>(static_cast<float>(fullWidth) * scale));
        _screenHeight = std::max(1, static_cast<int>(static_cast<float>(fullHeight) * scale));
        UseScaledScreen(_screenWidth, _screenHeight);
        _screenFramebuffer = _scaled.framebuffer;
    }
    _time = time;
    // The counters start from zero here and add up over all the cameras of the frame.
    _stats = {};
    const std::vector<Camera*> cameras = Camera::AllCameras();
    // Cameras drawing into textures go first, so the screen shows this frame's pictures.
    for (Camera* camera : cameras)
        if (camera->TargetTexture()) DrawCamera(*camera);
    bool drewScreen = false;
    for (Camera* camera : cameras)
        if (!camera->TargetTexture()) {
            DrawCamera(*camera);
            drewScreen = true;
        }
    // When no camera draws to the screen nothing else clears it, and the last picture would remain
    // or its contents be undefined.
    if (!drewScreen) {
        glBindFramebuffer(GL_FRAMEBUFFER, _screenFramebuffer);
        glViewport(0, 0, _screenWidth, _screenHeight);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    if (_screenFramebuffer) {
        // The smaller picture stretched over the window; the canvas then draws at full size.
        glBindFramebuffer(GL_READ_FRAMEBUFFER, _screenFramebuffer);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        // Only the colour is copied: OpenGL allows linear filtering for colour but not for depth.
        glBlitFramebuffer(0, 0, _screenWidth, _screenHeight, 0, 0, fullWidth, fullHeight, GL_COLOR_BUFFER_BIT, GL_LINEAR);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        // From here on the size members describe the window again and no longer the smaller
        // picture.
        _screenWidth = fullWidth;
        _screenHeight = fullHeight;
        _screenFramebuffer = 0;
        glViewport(0, 0, fullWidth, fullHeight);
    }
    if (_fragments.Enabled()) _stats.fragments = _fragments.Collect();
    _textures.Collect();
}

// Makes the smaller screen fit the given size, and returns at once when it already does, so it can
// be called each frame. The names are created once and only their storage is replaced.
void WorldRenderer::UseScaledScreen(int width, int height) {
    if (_scaled.framebuffer && _scaled.width == width && _scaled.height == height) return;
    if (!_scaled.framebuffer) {
        glGenFramebuffers(1, &_scaled.framebuffer);
        glGenRenderbuffers(1, &_scaled.color);
        glGenRenderbuffers(1, &_scaled.depth);
    }
    _scaled.width = width;
    _scaled.height = height;
    glBindRenderbuffer(GL_RENDERBUFFER, _scaled.color);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    glBindRenderbuffer(GL_RENDERBUFFER, _scaled.depth);
    // Depth and stencil share one buffer, which is why it is attached below to the combined
    // attachment point.
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
    glBindRenderbuffer(GL_RENDERBUFFER, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, _scaled.framebuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, _scaled.color);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, _scaled.depth);
    // Leaves the window bound; DrawFrame keeps the framebuffer's name and DrawCamera binds it when
    // needed.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

// Draws one camera into its texture or into the screen's framebuffer, and puts back the
// framebuffer and the current camera it found. The viewport is set to the whole screen afterwards,
// not to its earlier value.
void WorldRenderer::DrawCamera(Camera& camera) {
    if (!_ready) return;
    AnnounceDraws(camera);
    RenderState& state = Engine::Current().GetRender();
    ++_stats.cameras;
    Frame frame;
    frame.camera = &camera;
    frame.target = camera.TargetTexture();

    // Remembered because this changes the binding, and the caller may be in the middle of drawing
    // into another one.
    GLint previousFramebuffer = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previousFramebuffer);
    int targetWidth = _screenWidth, targetHeight = _screenHeight;
    if (frame.target) {
        const GpuTextures::Target& target = _textures.TargetOf(frame.target);
        glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
        targetWidth = target.width;
        targetHeight = target.height;
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, _screenFramebuffer);
    }
    const Rect viewport = camera.ViewportRect();
    // The camera's rectangle is given in fractions of the target: x = 0.5 on a target 1280 wide
    // starts at pixel 640. Width and height are at least 1, so that later divisions by the
    // picture's size hold.
    const int x = static_cast<int>(std::lround(viewport.x * static_cast<float>(targetWidth)));
    const int y = static_cast<int>(std::lround(viewport.y * static_cast<float>(targetHeight)));
    const int w = std::max(1, static_cast<int>(std::lround(viewport.width * static_cast<float>(targetWidth))));
    const int h = std::max(1, static_cast<int>(std::lround(viewport.height * static_cast<float>(targetHeight))));
    glViewport(x, y, w, h);
    // glClear pays no heed to the viewport but does obey the scissor. Without it a camera covering
    // a corner of the screen would wipe the pictures of the others.
    glScissor(x, y, w, h);
    frame.targetHeight = h;
    glEnable(GL_SCISSOR_TEST);
    // glClear writes only where the masks allow, so a depth mask left off by earlier drawing would
    // leave the old depth in place.
    glDepthMask(GL_TRUE);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);

    frame.view = camera.WorldToCameraMatrix();
    frame.projection = camera.ProjectionMatrix();
    frame.viewProjection = frame.projection * frame.view;
    // The inverse of the view holds the camera's own axes and its position in world space as
    // columns. Right and up are used for turning particles towards the camera.
    const Matrix4 cameraToWorld = glm::inverse(frame.view);
    frame.cameraPosition = Vector3(cameraToWorld[3]);
    frame.cameraRight = glm::normalize(Vector3(cameraToWorld[0]));
    frame.cameraUp = glm::normalize(Vector3(cameraToWorld[1]));
    // Frustum planes from the rows of the view-projection matrix (GL clip range).
    const Matrix4 m = glm::transpose(frame.viewProjection);
    frame.planes = {m[3] + m[0], m[3] - m[0], m[3] + m[1], m[3] - m[1], m[3] + m[2], m[3] - m[2]};
    // Dividing the whole plane by the length of its normal makes the result of Sees a true
    // distance. The lower bound keeps a degenerate matrix from dividing by zero.
    for (Vector4& plane : frame.planes) plane /= std::max(glm::length(Vector3(plane)), 1e-6f);

    switch (camera.ClearFlags()) {
    case CameraClearFlags::Skybox: {
        // The sky is drawn after the opaque meshes, only where they left the far plane; below
        // its dome it is the ground colour, which the clear leaves.
        const Vector3 ground = CurrentSkyGradient().ground;
        glClearColor(ground.r, ground.g, ground.b, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        frame.skyPending = true;
        break;
    }
    case CameraClearFlags::SolidColor: {
        const Color background = camera.BackgroundColor();
        glClearColor(background.r, background.g, background.b, background.a);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        break;
    }
    // The colours drawn so far stay and only the depth starts afresh, so this camera's picture
    // goes on top of the earlier ones.
    case CameraClearFlags::Depth:
        glClear(GL_DEPTH_BUFFER_BIT);
        break;
    case CameraClearFlags::Nothing:
        break;
    }
    // The scissor was needed only for the clear; the viewport limits the triangles that follow.
    glDisable(GL_SCISSOR_TEST);

    // Kept and put back below, so that a camera drawn from within another's drawing does not leave
    // itself behind as the current one.
    Camera* previousCamera = state.currentCamera;
    state.currentCamera = &camera;
    // Meshes first: lines and particles test against the depth the meshes leave but write none
    // themselves.
    DrawMeshes(frame);
    DrawLinesAndParticles(frame);
    _fragments.CountToward(FragmentCounter::kNone);
    state.currentCamera = previousCamera;

    // Done after the picture is drawn. ReflectionTextureOf accepts a render texture only when
    // IsCreated holds for it.
    if (frame.target) frame.target->Create();
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previousFramebuffer));
    glViewport(0, 0, _screenWidth, _screenHeight);
}

// Draws the dome and what moves in the sky for a camera that clears to a skybox. It reads
// opaqueWaters, so DrawMeshes has to fill that first.
void WorldRenderer::DrawSky(const Frame& frame) {
    if (!(_layers & Layer::kSky)) return;
    // Only the rotation of the view is kept. Without the camera's position the dome stays centred
    // on the eye, and no amount of walking brings the sky nearer.
    const Matrix4 rotation(glm::mat3(frame.view));
    const Camera& camera = *frame.camera;
    // SkyHiddenBelow works from a single eye point and the planes of a perspective view, so an
    // orthographic camera passes a fixed -1 in its place.
    const float hiddenBelow = camera.Orthographic() ? -1.0f
                                                    : SkyHiddenBelow(frame.cameraPosition, camera.NearClipPlane(), camera.FarClipPlane(),
                                                                     frame.opaqueWaters);
    _fragments.CountToward(kSkyPart);
    _stats.skyTriangles += _skyDome.Draw(frame.projection * rotation, camera.NearClipPlane(), camera.FarClipPlane(),
                                         CurrentSkyGradient(), hiddenBelow, CurrentSkyObjectsLook(_time));
}

// Draws the land, the merged squares and the single meshes, then the outlines and the sky. It
// first gathers the visible single meshes into a list and sorts it, next works out light, fog and
// colours, and only then starts drawing. Most of the OpenGL state is tracked in local variables,
// so any drawing put in between that binds something else has to reset them.
void WorldRenderer::DrawMeshes(Frame& frame) {
    RenderState& state = Engine::Current().GetRender();
    struct Item {
        MeshRenderer* renderer;
        // Pointers into the stored geometry are kept until the outlines are drawn, so entries must
        // not move while further renderers are looked up.
        const GeometryBuffers* geometry;
        Matrix4 model;
        // The square of the distance from the camera to the centre: it sorts the same way and
        // saves a root.
        float distance;
        bool transparent;
        int program;  // mode * 2 + textured
        GLuint texture;
    };
    std::vector<Item> items;
    items.reserve(state.renderers.size());
    std::vector<Terrain*> terrains;
    // The size test divides by the distance, which only has a meaning in perspective, so an
    // orthographic mirror keeps its small meshes.
    const bool mirrored = MirroredView(frame.view) && !frame.camera->Orthographic();
    // Gets every renderer and not just the visible ones, since a missing one counts as gone. It
    // runs for each camera, but the same frame number adds no further steady frame.
    if (_layers & Layer::kMeshes) _staticBatches.Gather(state.renderers, _frameNumber);
    for (Renderer* renderer : state.renderers) {
        if (renderer->RendererKind() == Renderer::Kind::Terrain) {
            if ((_layers & Layer::kTerrain) && frame.camera->SeesLayer(renderer->GetGameObject().Layer())) terrains.push_back(static_cast<Terrain*>(renderer));
            continue;
        }
        if (renderer->RendererKind() != Renderer::Kind::Mesh) continue;
        if (!frame.camera->SeesLayer(renderer->GetGameObject().Layer())) continue;
        auto* mesh = static_cast<MeshRenderer*>(renderer);
        // Drawn with its square further down; without this test it would be drawn twice.
        if ((_layers & Layer::kMeshes) && _staticBatches.Holds(*mesh)) continue;
        const bool water = ProgramOf(mesh->GetMaterial().ShaderName()) == 2;
        // Water and other meshes can be switched off separately, so the shader decides which layer
        // bit counts.
        if (!(_layers & (water ? Layer::kWater : Layer::kMeshes))) continue;
        const Transform& transform = mesh->GetTransform();
        const Matrix4 model = transform.LocalToWorldMatrix();
        const Vector3 centre(model[3]);
        // The longest axis is taken, so the sphere still encloses a mesh stretched one way: a
        // radius of 0.5 under a scale of (1, 3, 2) becomes 1.5.
        const float scale = std::max({glm::length(Vector3(model[0])), glm::length(Vector3(model[1])), glm::length(Vector3(model[2]))});
        const GeometryBuffers* geometry = &GeometryOf(*mesh);
        const float radius = geometry->boundsRadius * scale;
        if (!frame.Sees(centre, radius)) {
            ++_stats.culled;
            continue;
        }
        const float distance = glm::dot(centre - frame.cameraPosition, centre - frame.cameraPosition);
        if (mirrored && TooSmallToReflect(radius, std::sqrt(distance), frame.projection[1][1], frame.targetHeight)) {
            ++_stats.culled;
            continue;
        }
        // A round shape far away goes round in fewer steps.
        if (!mesh->HasMesh() && IsRoundShape(mesh->Shape()) && !frame.camera->Orthographic() && std::sqrt(distance) > radius) {
            // The radius in pixels, as seen from the nearest point of the sphere. A radius of 1 at
            // distance 11, with a vertical scale of 2 and 720 pixels of height, gives 1 * 2 / 10 *
            // 0.5 * 720 = 72. The test above keeps the divisor positive; nearer than that the mesh
            // keeps its first geometry.
            const float pixels = radius * std::abs(frame.projection[1][1]) / (std::sqrt(distance) - radius) * 0.5f *
                                 static_cast<float>(frame.targetHeight);
            geometry = &GeometryOf(*mesh, RoundShapeLevel(pixels));
        }
        std::shared_ptr<Texture> texture = mesh->GetMaterial().MainTexture();
        // A camera never samples the texture it is drawing into.
        if (texture && texture == frame.target) texture = nullptr;
        GLuint glTexture = _textures.Sampled(texture);
        int program = ProgramOf(mesh->GetMaterial().ShaderName()) * 2;
        // The textured variant is the odd index next to the plain one. It is built on the first
        // mesh that needs it, and if that fails the mesh is drawn untextured.
        if (glTexture != _textures.White() && BuildMeshProgram(program + 1)) ++program;
        if (water)
            if (auto reflection = ReflectionTextureOf(mesh->GetMaterial(), frame.target); reflection && BuildMeshProgram(kReflectedWaterProgram)) {
                // The program has a single texture slot, so the reflection takes the place of the
                // water's main texture. If this variant cannot be built, the water keeps the plain
                // one.
                program = kReflectedWaterProgram;
                glTexture = _textures.Sampled(reflection);
            }
        // The same bound of 0.999 decides in OpaqueWaters whether water hides the ground, so a sea
        // that cuts land away is also drawn as opaque.
        items.push_back({mesh, geometry, model, distance, mesh->GetMaterial().GetColor().a < 0.999f, program, glTexture});
    }
    // Opaque by shape and texture so state changes stay few; transparent ones far to near.
    std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        // Opaque items come first, which lets the draw loop fit in the sky and switch on blending
        // at one point.
        if (a.transparent != b.transparent) return !a.transparent;
        if (a.transparent) return a.distance > b.distance;
        if (a.program != b.program) return a.program < b.program;
        if (a.geometry->vao != b.geometry->vao) return a.geometry->vao < b.geometry->vao;
        // Among equals the nearest goes first, so that its depth spares the shading of what lies
        // behind it.
        return a.distance < b.distance;
    });

    Vector3 lightDirection{0, -1, 0};
    Vector3 lightColor{0, 0, 0};
    if (Light* sun = Light::Sun()) {
        // This is the way the light travels, not the way to the sun; the shader negates it again.
        lightDirection = glm::normalize(sun->Direction());
        lightColor = Rgb(sun->GetColor()) * sun->Intensity();
    }
    // The game's day cycle may set the sun for its shaders: "Light_Direction" is
    // where the light comes from, "Light_Color" its colour times intensity.
    static const int lightDirectionId = Shader::PropertyToID("Light_Direction");
    static const int lightColorId = Shader::PropertyToID("Light_Color");
    const auto& vectors = state.globals.properties.vectors;
    // The global value points to the sun, hence the minus sign. A vector of no length cannot be
    // normalised and is passed over, so the scene's own light stays.
    if (auto it = vectors.find(lightDirectionId); it != vectors.end() && glm::length(Vector3(it->second)) > 1e-6f)
        lightDirection = -glm::normalize(Vector3(it->second));
    // Taken even when black, so the game can put the sun out.
    if (auto it = vectors.find(lightColorId); it != vectors.end()) lightColor = Vector3(it->second);
    const float ambient = RenderSettings::AmbientIntensity();
    const Vector3 sky = Rgb(RenderSettings::AmbientSkyColor()) * ambient;
    const Vector3 equator = Rgb(RenderSettings::AmbientEquatorColor()) * ambient;
    const Vector3 groundColor = Rgb(RenderSettings::AmbientGroundColor()) * ambient;
    const Vector4 fogColor = Rgba(RenderSettings::FogColor());
    // The shader keeps 0 for no fog, so the modes are moved up by one.
    const float fogMode = RenderSettings::Fog() ? 1.0f + static_cast<float>(RenderSettings::GetFogMode()) : 0.0f;

    // Values the game sets for the water and the land.
    static const int oceanBaseId = Shader::PropertyToID("Ocean_ColorBase");
    static const int oceanReflectionId = Shader::PropertyToID("Ocean_ColorReflection");
    static const int terrainMultiplierId = Shader::PropertyToID("Terrain_ColorMultiplier");
    static const int terrainAdditionId = Shader::PropertyToID("Terrain_ColorAddition");
    const auto& globals = state.globals.properties.colors;
    // Looks up a colour set by the game, or gives the fallback when it was never set.
    auto global = [&](int id, Color fallback) {
        auto it = globals.find(id);
        return it == globals.end() ? fallback : it->second;
    };
    const Vector4 reflection = Rgba(global(oceanReflectionId, RenderSettings::SkyColor()));
    // White times and black plus leave a colour as it is, so land without these settings keeps the
    // material's colour.
    const Vector4 terrainMultiplier = Rgba(global(terrainMultiplierId, {1, 1, 1, 1}));
    const Vector4 terrainAddition = Rgba(global(terrainAdditionId, {0, 0, 0, 0}));
    // Asked separately, because the fallback colour would otherwise paint over the colour of every
    // water material.
    const bool hasOceanBase = globals.contains(oceanBaseId);
    const Color oceanBase = global(oceanBaseId, {1, 1, 1, 1});

    // Each program gets the frame's values the first time this camera uses it.
    std::array<bool, kMeshPrograms> prepared{};
    // Uniform values belong to their program and survive a change of program, so the frame's
    // values are sent once per program and camera. The list of prepared programs is local to this
    // call, so the next camera sends its own. Values that differ from mesh to mesh are set by the
    // loops below.
    auto useProgram = [&](int program) {
        const auto index = static_cast<std::size_t>(program);
        _meshPrograms[index].Use();
        if (prepared[index]) return;
        prepared[index] = true;
        const MeshUniforms& u = _mesh[index];
        glUniformMatrix4fv(u.viewProjection, 1, GL_FALSE, glm::value_ptr(frame.viewProjection));
        glUniformMatrix4fv(u.view, 1, GL_FALSE, glm::value_ptr(frame.view));
        glUniform3fv(u.cameraPosition, 1, glm::value_ptr(frame.cameraPosition));
        // Unit 0 is the one made active below, where the draw loop binds its textures.
        glUniform1i(u.texture, 0);
        glUniform1f(u.time, _time);
        glUniform3fv(u.lightDirection, 1, glm::value_ptr(lightDirection));
        glUniform3fv(u.lightColor, 1, glm::value_ptr(lightColor));
        glUniform3fv(u.ambientSky, 1, glm::value_ptr(sky));
        glUniform3fv(u.ambientEquator, 1, glm::value_ptr(equator));
        glUniform3fv(u.ambientGround, 1, glm::value_ptr(groundColor));
        glUniform4fv(u.fogColor, 1, glm::value_ptr(fogColor));
        glUniform4f(u.fog, fogMode, RenderSettings::FogStartDistance(), RenderSettings::FogEndDistance(),
                    RenderSettings::FogDensity());
        glUniform4fv(u.oceanReflection, 1, glm::value_ptr(reflection));
    };

    glEnable(GL_DEPTH_TEST);
    // Less or equal lets through what lies exactly at the cleared depth of the far plane.
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    // A mirrored picture turns the winding of its triangles round; with InvertCulling set,
    // clockwise triangles count as the front.
    glFrontFace(RenderSettings::InvertCulling() ? GL_CW : GL_CCW);
    glActiveTexture(GL_TEXTURE0);

    GLuint boundVao = 0;
    // Values that stand for nothing known to be bound, so that the first item sets everything.
    int boundProgram = -1;
    GLuint boundTexture = ~0u;
    bool blending = false;
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    // To be called after DrawSky, which binds its own program and buffers. Forgetting what was
    // bound makes the next item bind it anew. Blending needs no mention here: the sky comes just
    // before the first transparent item, which switches it on itself.
    auto restoreMeshState = [&] {
        glEnable(GL_CULL_FACE);
        glFrontFace(RenderSettings::InvertCulling() ? GL_CW : GL_CCW);
        boundVao = 0;
        boundProgram = -1;
        boundTexture = ~0u;
    };
    // Shapes carry no vertex colours: they read white.
    glVertexAttrib4f(3, 1, 1, 1, 1);
    // Done before the land, which is sorted by these surfaces, and before the sky, which reads
    // them as well.
    frame.opaqueWaters = OpaqueWaters(frame);
    const std::vector<WaterSurface>& waters = frame.opaqueWaters;
    bool cameraAboveWater = true;
    // The camera has to be above all the surfaces: below a single one it could see the ground
    // under that one. With no water the answer stays true, and the front part of the index buffer
    // is then the whole land.
    for (const WaterSurface& water : waters) cameraAboveWater = cameraAboveWater && frame.cameraPosition.y > water.level;
    if (MirroredView(frame.view)) cameraAboveWater = true;  // its eye is the image under the water of one above it
    // The ground first: it hides most of what lies below it.
    for (Terrain* terrain : terrains) {
        const Terrain::Mesh& mesh = terrain->GetMesh();
        if (mesh.indices.empty()) continue;
        const Matrix4 model = terrain->GetTransform().LocalToWorldMatrix();
        const Vector3 centre(model * Vector4(mesh.boundsCentre, 1));
        const float scale = std::max({glm::length(Vector3(model[0])), glm::length(Vector3(model[1])), glm::length(Vector3(model[2]))});
        if (!frame.Sees(centre, mesh.boundsRadius * scale)) {
            ++_stats.culled;
            continue;
        }
        // May upload the mesh again and leaves no vertex array bound in that case, so the array is
        // bound only after this.
        const TerrainBuffers& buffers = BuffersOf(*terrain, model, waters);
        // Under the sea the ground is hidden by the water, seen from above it.
        const GLsizei drawn = cameraAboveWater ? buffers.aboveWaterCount : buffers.indexCount;
        useProgram(0);
        boundProgram = 0;
        const MeshUniforms& u = _mesh[0];
        glBindVertexArray(buffers.vao);
        // Set to no array rather than to the terrain's, so the first item binds its own geometry.
        boundVao = 0;
        glBindTexture(GL_TEXTURE_2D, _textures.White());
        boundTexture = _textures.White();
        const Material& material = terrain->GetMaterial();
        const bool tinted = material.ShaderName() == "Terrain";
        glUniform4fv(u.terrainMultiplier, 1, glm::value_ptr(tinted ? terrainMultiplier : Vector4(1)));
        glUniform4fv(u.terrainAddition, 1, glm::value_ptr(tinted ? terrainAddition : Vector4(0)));
        // The inverse transpose keeps normals at right angles to a surface under uneven scale:
        // stretched by 2 along x, their x part is halved. The shader normalises them afterwards.
        const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(model)));
        glUniformMatrix4fv(u.model, 1, GL_FALSE, glm::value_ptr(model));
        glUniformMatrix3fv(u.normalMatrix, 1, GL_FALSE, glm::value_ptr(normalMatrix));
        glUniform4f(u.uvTransform, 1, 1, 0, 0);
        const Color color = material.GetColor();
        // The alpha is always 1, as the land is drawn without blending whatever its material says.
        glUniform4f(u.color, color.r, color.g, color.b, 1);
        _fragments.CountToward(kTerrainPart);
        glDrawElements(GL_TRIANGLES, drawn, GL_UNSIGNED_INT, nullptr);
        _stats.terrainTriangles += drawn / 3;
        ++_stats.meshes;
    }
    // Then what stands still, merged per material and square of ground.
    if (_layers & Layer::kMeshes)
        for (const StaticBatches::Cell& cell : _staticBatches.Cells()) {
            // A square whose members have all left has no indices.
            if (cell.indexCount == 0 || !frame.camera->SeesLayer(cell.layer)) continue;
            if (!frame.Sees(cell.centre, cell.radius)) {
                ++_stats.culled;
                continue;
            }
            // A square's program is 0 or 2, both untextured, and the constructor has built them.
            // The texture binding is therefore left alone.
            useProgram(cell.program);
            boundProgram = cell.program;
            const MeshUniforms& u = _mesh[static_cast<std::size_t>(cell.program)];
            glBindVertexArray(cell.vao);
            boundVao = cell.vao;
            glUniform4fv(u.terrainMultiplier, 1, glm::value_ptr(cell.tinted ? terrainMultiplier : Vector4(1)));
            glUniform4fv(u.terrainAddition, 1, glm::value_ptr(cell.tinted ? terrainAddition : Vector4(0)));
            // The vertices are in world space already, so the model and normal matrices do
            // nothing.
            glUniformMatrix4fv(u.model, 1, GL_FALSE, glm::value_ptr(Matrix4(1)));
            glUniformMatrix3fv(u.normalMatrix, 1, GL_FALSE, glm::value_ptr(glm::mat3(1)));
            glUniform4fv(u.color, 1, glm::value_ptr(cell.color));
            // The distance to the near side of the bounding sphere, so the level is fine enough
            // for the closest member. It is negative when the camera is inside the sphere.
            const float nearest = glm::length(cell.centre - frame.cameraPosition) - cell.radius;
            const auto level = static_cast<std::size_t>(
                    frame.camera->Orthographic() ? 0 : cell.LevelFor(nearest, frame.projection[1][1], frame.targetHeight));
            _fragments.CountToward(kMeshesPart);
            // With an index buffer bound, the last argument is an offset in bytes into it; each
            // level of detail is a stretch of the same buffer.
            glDrawElements(GL_TRIANGLES, cell.levelCount[level], GL_UNSIGNED_INT, reinterpret_cast<const void*>(cell.levelOffset[level]));
            _stats.meshTriangles += cell.levelCount[level] / 3;
            ++_stats.meshes;
            _stats.batched += cell.members;
        }
    for (const Item& item : items) {
        // The sky has to be there before anything is blended over it. Drawn this late, it fills
        // only the pixels the opaque meshes left free.
        if (item.transparent && frame.skyPending) {
            DrawSky(frame);
            frame.skyPending = false;
            restoreMeshState();
        }
        MeshRenderer& renderer = *item.renderer;
        const Material& material = renderer.GetMaterial();
        if (item.transparent != blending) {
            blending = item.transparent;
            if (blending) {
                glEnable(GL_BLEND);
                glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
                // Transparent items are tested against depth but write none, so one of them cannot
                // cut away another behind it. That is why they are sorted far to near.
                glDepthMask(GL_FALSE);
            } else {
                glDisable(GL_BLEND);
                glDepthMask(GL_TRUE);
            }
        }
        const int program = item.program;
        if (program != boundProgram) {
            useProgram(program);
            boundProgram = program;
        }
        const MeshUniforms& u = _mesh[static_cast<std::size_t>(program)];
        if (item.geometry->vao != boundVao) {
            glBindVertexArray(item.geometry->vao);
            boundVao = item.geometry->vao;
        }
        const GLuint glTexture = item.texture;
        if (glTexture != boundTexture) {
            glBindTexture(GL_TEXTURE_2D, glTexture);
            boundTexture = glTexture;
        }
        Color color = material.GetColor();
        const bool waterProgram = program / 2 == 2 || program == kReflectedWaterProgram;
        // The game's sea colour replaces the material's, but the material's alpha stays, as the
        // item was sorted by it.
        if (waterProgram && hasOceanBase) color = {oceanBase.r, oceanBase.g, oceanBase.b, color.a};
        if (waterProgram) {
            const Vector3 waterLight = WaterLightDirection(material, lightDirection);
            // Set for each water item, because two waters may name different suns. It must come
            // after useProgram, which writes the common direction the first time.
            glUniform3fv(u.lightDirection, 1, glm::value_ptr(waterLight));
        }
        const bool terrain = material.ShaderName() == "Terrain";
        glUniform4fv(u.terrainMultiplier, 1, glm::value_ptr(terrain ? terrainMultiplier : Vector4(1)));
        glUniform4fv(u.terrainAddition, 1, glm::value_ptr(terrain ? terrainAddition : Vector4(0)));
        // The same correction for uneven scale as for the land.
        const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(item.model)));
        glUniformMatrix4fv(u.model, 1, GL_FALSE, glm::value_ptr(item.model));
        glUniformMatrix3fv(u.normalMatrix, 1, GL_FALSE, glm::value_ptr(normalMatrix));
        const Vector2 scale = material.MainTextureScale();
        const Vector2 offset = material.MainTextureOffset();
        glUniform4f(u.uvTransform, scale.x, scale.y, offset.x, offset.y);
        glUniform4f(u.color, color.r, color.g, color.b, color.a);
        _fragments.CountToward(waterProgram ? kWaterPart : kMeshesPart);
        glDrawElements(GL_TRIANGLES, item.geometry->indexCount, GL_UNSIGNED_INT, nullptr);
        _stats.meshTriangles += item.geometry->indexCount / 3;
        ++_stats.meshes;
        // Only remembered here and drawn after all the items, when the depth of everything in
        // front is known. Items that were culled never get this far, so they have no outline.
        if (renderer.Outlined()) _outlined.push_back({&renderer, item.geometry, item.model});
    }
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    DrawOutlines(frame);
    // Back to OpenGL's default winding, so a mirrored camera does not pass its own on to later
    // drawing.
    glFrontFace(GL_CCW);
    glBindVertexArray(0);
    // No transparent item came along, so the sky is still owed.
    if (frame.skyPending) {
        DrawSky(frame);
        frame.skyPending = false;
    }
}

// Draws a rim around each mesh collected by DrawMeshes, using the geometry and matrix it was drawn
// with, so the rim fits the same level of detail. The list is emptied at the end, ready for the
// next camera.
void WorldRenderer::DrawOutlines(const Frame& frame) {
    if (_outlined.empty()) return;
    GLint viewport[4] = {0, 0, 1, 1};
    // Read back from OpenGL, since DrawCamera has set it to this camera's part of the target. The
    // lower bound of 1 below protects the shader, which divides by it.
    glGetIntegerv(GL_VIEWPORT, viewport);
    const Vector2 size{static_cast<float>(std::max(1, viewport[2])), static_cast<float>(std::max(1, viewport[3]))};
    // 3 pixels on a 720-pixel-wide or -high picture, never under 2.
    const float width = std::max(2.0f, std::min(size.x, size.y) / 240.0f);
    _outlineProgram.Use();
    glUniformMatrix4fv(_outlineProgram.Uniform("uViewProjection"), 1, GL_FALSE, glm::value_ptr(frame.viewProjection));
    glUniform2f(_outlineProgram.Uniform("uViewport"), size.x, size.y);
    glUniform1f(_outlineProgram.Uniform("uWidth"), width);
    const GLint model = _outlineProgram.Uniform("uModel");
    const GLint color = _outlineProgram.Uniform("uColor");
    const GLint depthPush = _outlineProgram.Uniform("uDepthPush");
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glFrontFace(RenderSettings::InvertCulling() ? GL_CW : GL_CCW);
    _fragments.CountToward(kMeshesPart);
    for (const OutlinedMesh& outlined : _outlined) {
        // A centre behind the camera has no place on the screen to push away from.
        const Vector4 centre = frame.viewProjection * outlined.model * Vector4(0, 0, 0, 1);
        // Here w is the depth in front of a perspective camera, and the shader divides by it; at 0
        // or below the rim would be thrown across the screen.
        if (!(centre.w > 1e-4f)) continue;
        const PrimitiveShape shape = outlined.renderer->Shape();
        // A mesh of its own counts as solid, whatever its Shape says.
        const bool flat = !outlined.renderer->HasMesh() && (shape == PrimitiveShape::Plane || shape == PrimitiveShape::Quad);
        if (flat) {
            // A flat shape has no far side to show behind it, so both faces are drawn.
            glDisable(GL_CULL_FACE);
        } else {
            glEnable(GL_CULL_FACE);
            // Only the back faces remain. They lie behind the shape's front, which hides them
            // except where the widening makes them stick out.
            glCullFace(GL_FRONT);
        }
        // The shader multiplies this by w, so after the division it is a constant step of 0.002 in
        // depth. It keeps the widened flat shape from covering the original, which lies in the
        // same plane.
        glUniform1f(depthPush, flat ? 0.002f : 0.0f);
        const Color c = outlined.renderer->OutlineColor();
        glUniform4f(color, c.r, c.g, c.b, 1);
        glUniformMatrix4fv(model, 1, GL_FALSE, glm::value_ptr(outlined.model));
        const GeometryBuffers& buffers = *outlined.geometry;
        glBindVertexArray(buffers.vao);
        glDrawElements(GL_TRIANGLES, buffers.indexCount, GL_UNSIGNED_INT, nullptr);
        ++_stats.outlines;
    }
    _outlined.clear();
    // DrawMeshes culls back faces, and so may what is drawn after this.
    glCullFace(GL_BACK);
    glEnable(GL_CULL_FACE);
}

// Turns a line into flat ribbons facing the camera, two triangles for each segment, and adds them
// to _colored. Width and colour run evenly from start to end by the number of the point, not by
// the length covered.
void WorldRenderer::AppendLine(const Frame& frame, const LineRenderer& line) {
    std::vector<Vector3> points = line.WorldPositions();
    // Closing the line repeats its first point. Two points have nothing to enclose and stay a
    // single segment.
    if (line.Loop() && points.size() > 2) points.push_back(points.front());
    // At least two points are needed, which also keeps count - 1 from being zero below.
    if (points.size() < 2) return;
    const Color c0 = line.StartColor(), c1 = line.EndColor();
    const Color tint = line.GetMaterial().GetColor();
    const std::size_t count = points.size();
    for (std::size_t i = 0; i + 1 < count; ++i) {
        // With 5 points the segments run from 0 to 0.25, 0.25 to 0.5 and so on, so the last one
        // ends exactly at 1.
        const float t0 = static_cast<float>(i) / static_cast<float>(count - 1);
        const float t1 = static_cast<float>(i + 1) / static_cast<float>(count - 1);
        const Vector3 a = points[i], b = points[i + 1];
        const Vector3 along = b - a;
        // Widen the segment across the view so it faces the camera.
        Vector3 across = glm::cross(along, frame.cameraPosition - (a + b) * 0.5f);
        const float length = glm::length(across);
        // A segment without length, or one pointing straight at the eye, has no direction to be
        // widened in and is left out.
        if (length < 1e-6f) continue;
        across /= length;
        // Half the width goes to either side: a width of 0.2 moves the edges by 0.1 each.
        const float w0 = Math::Lerp(line.StartWidth(), line.EndWidth(), t0) * 0.5f;
        const float w1 = Math::Lerp(line.StartWidth(), line.EndWidth(), t1) * 0.5f;
        auto mix = [&](float t) {
            return Vector4{Math::Lerp(c0.r, c1.r, t) * tint.r, Math::Lerp(c0.g, c1.g, t) * tint.g,
                           Math::Lerp(c0.b, c1.b, t) * tint.b, Math::Lerp(c0.a, c1.a, t) * tint.a};
        };
        const Vector4 k0 = mix(t0), k1 = mix(t1);
        // A uv.y of 2 lies outside a particle's range of 0 to 1 and tells kColoredFragment not to
        // fade the edge.
        const Vector2 solid{0, 2};
        const ColoredVertex v[4] = {{a - across * w0, k0, solid}, {a + across * w0, k0, solid},
                                    {b + across * w1, k1, solid}, {b - across * w1, k1, solid}};
        // The four corners become two triangles without an index buffer, so lines and particles
        // can share one plain list.
        _colored.insert(_colored.end(), {v[0], v[1], v[2], v[0], v[2], v[3]});
    }
}

// Adds one square for each particle, spanned by the camera's right and up so that it always faces
// the picture. Positions are used as they stand, as points in the world.
void WorldRenderer::AppendParticles(const Frame& frame, const ParticleSystem& particles) {
    const Color start = particles.StartColor();
    const Color tint = particles.GetMaterial().GetColor();
    for (const ParticleSystem::Particle& particle : particles.Particles()) {
        // A lifetime of zero counts as fully lived, which avoids the division and makes the
        // particle invisible.
        const float life = particle.lifetime > 0 ? particle.age / particle.lifetime : 1;
        // The alpha falls in a straight line with age: after 1 of 4 seconds three quarters are
        // left. The clamp keeps it from going negative for a particle past its end.
        const Vector4 color{start.r * tint.r, start.g * tint.g, start.b * tint.b,
                            start.a * tint.a * std::clamp(1.0f - life, 0.0f, 1.0f)};
        const float half = particle.size * 0.5f;
        const Vector3 right = frame.cameraRight * half, up = frame.cameraUp * half;
        const Vector3 p = particle.position;
        // The corners carry uv from 0 to 1, from which the fragment shader makes the round edge.
        const ColoredVertex v[4] = {{p - right - up, color, {0, 0}}, {p + right - up, color, {1, 0}},
                                    {p + right + up, color, {1, 1}}, {p - right + up, color, {0, 1}}};
        _colored.insert(_colored.end(), {v[0], v[1], v[2], v[0], v[2], v[3]});
    }
}

// Collects all the lines and particles this camera sees into one list and draws them in a single
// call. They are not sorted by distance but blended in the order of the renderers.
void WorldRenderer::DrawLinesAndParticles(const Frame& frame) {
    RenderState& state = Engine::Current().GetRender();
    _colored.clear();
    // These have no layer bit of their own and go with the meshes.
    if (!(_layers & Layer::kMeshes)) return;
    for (Renderer* renderer : state.renderers) {
        if (renderer->RendererKind() == Renderer::Kind::Mesh || renderer->RendererKind() == Renderer::Kind::Terrain) continue;
        if (!frame.camera->SeesLayer(renderer->GetGameObject().Layer())) continue;
        // Whatever is not a mesh, a terrain or a line is taken for a ParticleSystem, so a new kind
        // of renderer has to be handled before this cast.
        if (renderer->RendererKind() == Renderer::Kind::Line)
            AppendLine(frame, static_cast<const LineRenderer&>(*renderer));
        else
            AppendParticles(frame, static_cast<const ParticleSystem&>(*renderer));
    }
    if (_colored.empty()) return;
    glBindVertexArray(_coloredVao);
    glBindBuffer(GL_ARRAY_BUFFER, _coloredVbo);
    const std::size_t bytes = _colored.size() * sizeof(ColoredVertex);
    // The buffer grows at least twofold, so that a slowly rising count does not allocate each
    // frame: from 1000 bytes, a need of 1100 gives 2000 and a need of 5000 gives 5000. It never
    // shrinks.
    if (bytes > _coloredCapacity) {
        _coloredCapacity = std::max(bytes, _coloredCapacity * 2);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_coloredCapacity), nullptr, GL_STREAM_DRAW);
    }
    // Only the part in use is written; the draw call below stops at the same count.
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), _colored.data());
    _coloredProgram.Use();
    glUniformMatrix4fv(_coloredProgram.Uniform("uViewProjection"), 1, GL_FALSE, glm::value_ptr(frame.viewProjection));
    glEnable(GL_DEPTH_TEST);
    // Tested against the meshes but not written, so the soft edge of one particle does not cut a
    // hole in the next.
    glDepthMask(GL_FALSE);
    // The winding of a ribbon depends on the side it is seen from, so both faces must show.
    // Culling stays off afterwards; DrawMeshes switches it on again for the next camera.
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    _fragments.CountToward(kMeshesPart);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(_colored.size()));
    glDisable(GL_BLEND);
    // Depth writing is put back on, since a clear of the depth depends on it.
    glDepthMask(GL_TRUE);
    glBindVertexArray(0);
}

}  // namespace engine
