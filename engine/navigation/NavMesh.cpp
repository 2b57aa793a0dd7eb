/*
 * Turns a triangle soup into a Detour navigation mesh and answers position, height and path
 * queries on it. Build checks its input, voxelizes the triangles with Recast, shrinks the walkable
 * part by the agent's radius, and reduces it to polygons that Detour packs and searches. The
 * finished mesh and its query object live in Impl and are stored only when every stage has
 * succeeded. Each query first snaps its points to a polygon through Impl::Nearest, then works from
 * that polygon.
 */
#include "engine/navigation/NavMesh.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

namespace {

// Bounds both the polygons a route may cross and the corners it may return; the stack arrays in
// CalculatePath are sized by it.
constexpr int MaxPathPolygons = 256;
// Size of the node pool a path search may use. A search that runs out returns the best route found
// so far, which need not reach the goal.
constexpr int MaxQueryNodes = 2048;
// Build puts this bit on walkable polygons and the filter demands it, so the two uses must stay in
// step or queries find nothing.
constexpr unsigned short WalkFlag = 1;

// Recast and Detour objects come from the libraries' own allocators, so each must go back through
// its matching free function, not delete. These deleters let every early return in Build release
// what it holds.
struct HeightfieldDeleter {
    void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
};
struct CompactDeleter {
    void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
};
struct ContoursDeleter {
    void operator()(rcContourSet* p) const { rcFreeContourSet(p); }
};
struct PolyMeshDeleter {
    void operator()(rcPolyMesh* p) const { rcFreePolyMesh(p); }
};
struct DetailDeleter {
    void operator()(rcPolyMeshDetail* p) const { rcFreePolyMeshDetail(p); }
};
struct NavMeshDeleter {
    void operator()(dtNavMesh* p) const { dtFreeNavMesh(p); }
};
struct QueryDeleter {
    void operator()(dtNavMeshQuery* p) const { dtFreeNavMeshQuery(p); }
};

bool Finite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
// Every comparison with NaN is false, so a NaN setting would slip through the range tests in Build
// without this check.
bool Finite(const NavMeshBuildSettings& s) {
    for (float value : {s.cellSize, s.cellHeight, s.agentHeight, s.agentRadius, s.agentMaxClimb, s.maxSlope, s.minRegionArea})
        if (!std::isfinite(value)) return false;
    return true;
}

}  // namespace

struct NavMesh::Impl {
    // Declared before the query, which keeps a raw pointer to the mesh: members are destroyed in
    // reverse order, so the query goes first.
    std::unique_ptr<dtNavMesh, NavMeshDeleter> mesh;
    std::unique_ptr<dtNavMeshQuery, QueryDeleter> query;
    dtQueryFilter filter;
    int polygons = 0;

    // Searches a box reaching extents to each side of the point. Zero means no polygon was found,
    // so callers must test the result before they use `on`.
    dtPolyRef Nearest(const Vector3& point, const Vector3& extents, Vector3& on) const {
        dtPolyRef ref = 0;
        float nearest[3] = {point.x, point.y, point.z};
        const float centre[3] = {point.x, point.y, point.z};
        const float half[3] = {extents.x, extents.y, extents.z};
        if (dtStatusFailed(query->findNearestPoly(centre, half, &filter, &ref, nearest))) return 0;
        on = Vector3{nearest[0], nearest[1], nearest[2]};
        return ref;
    }
};

NavMesh::NavMesh() : _impl(std::make_unique<Impl>()) { _impl->filter.setIncludeFlags(WalkFlag); }
// Defined here because unique_ptr needs the complete Impl to destroy it, and the header only
// declares that type.
NavMesh::~NavMesh() = default;

// The query is set only at the end of a successful Build, so its presence stands for the whole
// surface.
bool NavMesh::Empty() const { return !_impl->query; }
int NavMesh::PolygonCount() const { return _impl->polygons; }

bool NavMesh::Build(const std::vector<Vector3>& vertices, const std::vector<std::uint32_t>& indices,
                    const NavMeshBuildSettings& settings, std::string& error) {
    // The old surface goes first, so every failure below leaves the mesh empty. The query is
    // dropped before the mesh it points to.
    _impl->query.reset();
    _impl->mesh.reset();
    _impl->polygons = 0;
    if (!Finite(settings) || settings.cellSize <= 0 || settings.cellHeight <= 0 || settings.agentHeight <= 0 ||
        settings.agentRadius < 0 || settings.agentMaxClimb < 0 || settings.maxSlope <= 0 || settings.maxSlope >= 90) {
        error = "the build settings are out of range";
        return false;
    }
    if (indices.empty() || indices.size() % 3 != 0) {
        error = "the triangles are not whole (" + std::to_string(indices.size()) + " indices)";
        return false;
    }
    // Recast takes int counts, and each vertex becomes three floats, hence the limit of a third
    // for vertices.
    if (vertices.size() > static_cast<std::size_t>(std::numeric_limits<int>::max() / 3) ||
        indices.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
        error = "too many triangles";
        return false;
    }
    // Recast uses the indices to read the vertex array without checking them.
    for (std::uint32_t index : indices)
        if (index >= vertices.size()) {
            error = "a triangle names vertex " + std::to_string(index) + " of " + std::to_string(vertices.size());
            return false;
        }
    // One NaN or infinite coordinate would spoil the bounds and the grid size computed from them.
    for (const Vector3& v : vertices)
        if (!Finite(v)) {
            error = "a vertex is not a finite point";
            return false;
        }

    std::vector<float> verts;
    verts.reserve(vertices.size() * 3);
    for (const Vector3& v : vertices) verts.insert(verts.end(), {v.x, v.y, v.z});
    std::vector<int> tris(indices.begin(), indices.end());
    const int vertexCount = static_cast<int>(vertices.size());
    const int triangleCount = static_cast<int>(indices.size() / 3);

    rcConfig config{};
    config.cs = settings.cellSize;
    config.ch = settings.cellHeight;
    config.walkableSlopeAngle = settings.maxSlope;
    // Recast wants these in whole cells. Height and radius round up and climb rounds down, so
    // rounding never lets the agent through a tighter place. With the defaults, height 1.0 is 10
    // steps, climb 0.4 is 4 steps, and radius 0.3 is 1.2 cells, so 2, which keeps 0.5 m clear.
    config.walkableHeight = static_cast<int>(std::ceil(settings.agentHeight / config.ch));
    config.walkableClimb = static_cast<int>(std::floor(settings.agentMaxClimb / config.ch));
    config.walkableRadius = static_cast<int>(std::ceil(settings.agentRadius / config.cs));
    config.maxEdgeLen = static_cast<int>(12.0f / config.cs);
    config.maxSimplificationError = 1.3f;
    // Areas are counted in cells: 4 square metres at 0.25 m cells is 4 / 0.0625 = 64, and regions
    // below 320 cells are merged into neighbours where possible.
    config.minRegionArea = static_cast<int>(settings.minRegionArea / (config.cs * config.cs));
    config.mergeRegionArea = config.minRegionArea * 5;
    config.maxVertsPerPoly = DT_VERTS_PER_POLYGON;
    config.detailSampleDist = config.cs * 6;
    config.detailSampleMaxError = config.ch;
    rcCalcBounds(verts.data(), vertexCount, config.bmin, config.bmax);
    // A square 1000 m on a side at 0.25 m cells gives 4000 x 4000 = 16,000,000 cells, which just
    // passes the limit. The product is taken in long long because two int sides could overflow.
    rcCalcGridSize(config.bmin, config.bmax, config.cs, &config.width, &config.height);
    // A grid this large is a mistake in the input, not a surface to walk.
    if (config.width <= 0 || config.height <= 0 || static_cast<long long>(config.width) * config.height > 16'000'000) {
        error = "the triangles span a grid of " + std::to_string(config.width) + " x " + std::to_string(config.height) +
                " cells";
        return false;
    }

    rcContext context(false);
    std::unique_ptr<rcHeightfield, HeightfieldDeleter> solid(rcAllocHeightfield());
    if (!solid || !rcCreateHeightfield(&context, *solid, config.width, config.height, config.bmin, config.bmax, config.cs,
                                       config.ch)) {
        error = "no room for the height field";
        return false;
    }
    // Triangles start as not walkable and only those within the slope limit are marked. The rest
    // are still rasterized, so they act as walls and ceilings.
    std::vector<unsigned char> areas(static_cast<std::size_t>(triangleCount), RC_NULL_AREA);
    rcMarkWalkableTriangles(&context, config.walkableSlopeAngle, verts.data(), vertexCount, tris.data(), triangleCount,
                            areas.data());
    if (!rcRasterizeTriangles(&context, verts.data(), vertexCount, tris.data(), areas.data(), triangleCount, *solid,
                              config.walkableClimb)) {
        error = "the triangles could not be rasterized";
        return false;
    }
    // The order matters: this pass makes low obstacles within climbing height walkable, and the
    // next two must still be able to reject such spans for a steep drop beside them or too little
    // headroom.
    rcFilterLowHangingWalkableObstacles(&context, config.walkableClimb, *solid);
    rcFilterLedgeSpans(&context, config.walkableHeight, config.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&context, config.walkableHeight, *solid);

    std::unique_ptr<rcCompactHeightfield, CompactDeleter> compact(rcAllocCompactHeightfield());
    // The stages run left to right and stop at the first failure. Erosion comes before the
    // regions, so the final polygons already exclude the agent's radius and a path can be followed
    // by the agent's centre.
    if (!compact || !rcBuildCompactHeightfield(&context, config.walkableHeight, config.walkableClimb, *solid, *compact) ||
        !rcErodeWalkableArea(&context, config.walkableRadius, *compact) ||
        // Monotone regions: the fastest partition, and open ground needs no finer one.
        !rcBuildRegionsMonotone(&context, *compact, 0, config.minRegionArea, config.mergeRegionArea)) {
        error = "the walkable regions could not be found";
        return false;
    }
    std::unique_ptr<rcContourSet, ContoursDeleter> contours(rcAllocContourSet());
    if (!contours ||
        !rcBuildContours(&context, *compact, config.maxSimplificationError, config.maxEdgeLen, *contours)) {
        error = "the outlines of the ground could not be traced";
        return false;
    }
    std::unique_ptr<rcPolyMesh, PolyMeshDeleter> polys(rcAllocPolyMesh());
    if (!polys || !rcBuildPolyMesh(&context, *contours, config.maxVertsPerPoly, *polys)) {
        error = "the polygons could not be made";
        return false;
    }
    // The polygons follow the ground only roughly in height. This adds sampled heights inside
    // them, which getPolyHeight later reads for SurfaceHeight.
    std::unique_ptr<rcPolyMeshDetail, DetailDeleter> detail(rcAllocPolyMeshDetail());
    if (!detail ||
        !rcBuildPolyMeshDetail(&context, *polys, *compact, config.detailSampleDist, config.detailSampleMaxError, *detail)) {
        error = "the surface heights could not be sampled";
        return false;
    }
    if (polys->npolys == 0) {
        error = "nothing is walkable";
        return false;
    }
    // Detour stores vertex indices in 16 bits and reserves 0xffff, so a larger surface cannot be
    // packed.
    if (polys->nverts >= 0xffff) {
        error = "the surface has too many corners";
        return false;
    }
    // The query filter looks at flags, not areas; a polygon left at 0 is invisible to every query.
    for (int i = 0; i < polys->npolys; ++i) polys->flags[i] = polys->areas[i] == RC_WALKABLE_AREA ? WalkFlag : 0;

    dtNavMeshCreateParams params{};
    params.verts = polys->verts;
    params.vertCount = polys->nverts;
    params.polys = polys->polys;
    params.polyAreas = polys->areas;
    params.polyFlags = polys->flags;
    params.polyCount = polys->npolys;
    params.nvp = polys->nvp;
    params.detailMeshes = detail->meshes;
    params.detailVerts = detail->verts;
    params.detailVertsCount = detail->nverts;
    params.detailTris = detail->tris;
    params.detailTriCount = detail->ntris;
    // Detour takes the agent's sizes in world units, so these come from the settings and not from
    // the cell counts in config.
    params.walkableHeight = settings.agentHeight;
    params.walkableRadius = settings.agentRadius;
    params.walkableClimb = settings.agentMaxClimb;
    rcVcopy(params.bmin, polys->bmin);
    rcVcopy(params.bmax, polys->bmax);
    params.cs = config.cs;
    params.ch = config.ch;
    params.buildBvTree = true;

    unsigned char* data = nullptr;
    int size = 0;
    // Packs everything into one new buffer, so the Recast objects can be freed when Build returns.
    if (!dtCreateNavMeshData(&params, &data, &size)) {
        error = "the surface could not be packed";
        return false;
    }
    std::unique_ptr<dtNavMesh, NavMeshDeleter> mesh(dtAllocNavMesh());
    if (!mesh || dtStatusFailed(mesh->init(data, size, DT_TILE_FREE_DATA))) {
        dtFree(data);  // the mesh owns the data only once init succeeded
        error = "the surface could not be loaded";
        return false;
    }
    std::unique_ptr<dtNavMeshQuery, QueryDeleter> query(dtAllocNavMeshQuery());
    if (!query || dtStatusFailed(query->init(mesh.get(), MaxQueryNodes))) {
        error = "the surface could not be searched";
        return false;
    }
    // Moving the pointers does not move the dtNavMesh itself, so the address the query was given
    // stays valid.
    _impl->mesh = std::move(mesh);
    _impl->query = std::move(query);
    _impl->polygons = polys->npolys;
    return true;
}

bool NavMesh::SamplePosition(const Vector3& point, float maxDistance, Vector3& hit) const {
    // Written as !(maxDistance > 0) so that NaN is refused along with zero and negatives.
    if (Empty() || !Finite(point) || !(maxDistance > 0) || !std::isfinite(maxDistance)) return false;
    Vector3 on{point};
    if (!_impl->Nearest(point, Vector3{maxDistance, maxDistance, maxDistance}, on)) return false;
    // The search box reaches beyond the sphere at its corners: for a distance of 2 a corner lies
    // about 3.46 away. The hit is written only after this test passes.
    if (glm::distance(on, point) > maxDistance) return false;
    hit = on;
    return true;
}

bool NavMesh::SurfaceHeight(const Vector3& point, float snap, float& height) const {
    if (Empty() || !Finite(point) || !(snap > 0)) return false;
    Vector3 on{point};
    const dtPolyRef ref = _impl->Nearest(point, Vector3{snap, snap, snap}, on);
    if (!ref) return false;
    float h = on.y;
    const float at[3] = {point.x, point.y, point.z};
    // This gives the height exactly below or above the point, and works only when its x and z fall
    // inside the polygon.
    if (dtStatusSucceed(_impl->query->getPolyHeight(ref, at, &h))) {
        height = h;
    } else {
        height = on.y;  // off the polygon's outline: the nearest point's height
    }
    return true;
}

NavMeshPath NavMesh::CalculatePath(const Vector3& from, const Vector3& to, float snap) const {
    // The path starts out invalid and without corners, so each early return below already gives
    // the right answer.
    NavMeshPath path;
    if (Empty() || !Finite(from) || !Finite(to) || !(snap > 0)) return path;
    const Vector3 extents{snap, snap, snap};
    Vector3 start{from}, end{to};
    const dtPolyRef startRef = _impl->Nearest(from, extents, start);
    const dtPolyRef endRef = _impl->Nearest(to, extents, end);
    if (!startRef || !endRef) return path;

    dtPolyRef polygons[MaxPathPolygons];
    int count = 0;
    const float s[3] = {start.x, start.y, start.z};
    const float e[3] = {end.x, end.y, end.z};
    const dtStatus status =
        _impl->query->findPath(startRef, endRef, s, e, &_impl->filter, polygons, &count, MaxPathPolygons);
    if (dtStatusFailed(status) || count == 0) return path;
    // A route that needs more than MaxPathPolygons is cut off on the way and therefore also counts
    // as partial.
    const bool complete = polygons[count - 1] == endRef;  // else Detour stopped at the nearest it could reach

    // A partial path ends at the point of its last polygon nearest the goal.
    float goal[3] = {e[0], e[1], e[2]};
    if (!complete) _impl->query->closestPointOnPoly(polygons[count - 1], e, goal, nullptr);

    float straight[MaxPathPolygons * 3];
    int corners = 0;
    // Pulls the route tight through the polygons, leaving the two ends and the points where it
    // must turn. Open ground crossed in a straight line gives just two corners, however many
    // polygons lie between.
    if (dtStatusFailed(_impl->query->findStraightPath(s, goal, polygons, count, straight, nullptr, nullptr, &corners,
                                                      MaxPathPolygons)) ||
        corners == 0)
        return path;
    path.corners.reserve(static_cast<std::size_t>(corners));
    for (int i = 0; i < corners; ++i)
        path.corners.push_back(Vector3{straight[i * 3], straight[i * 3 + 1], straight[i * 3 + 2]});
    path.status = complete ? NavMeshPathStatus::PathComplete : NavMeshPathStatus::PathPartial;
    return path;
}

}  // namespace engine
