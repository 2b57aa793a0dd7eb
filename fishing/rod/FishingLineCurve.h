#pragma once
// The shape of the fishing line: a cubic Bézier from the rod tip R to the float point F whose
// two inner control points leave each end along the line, bent toward straight down by a
// positive bend or straight up by a negative one (a bend of 1 or more points them straight
// there), each as long as tangentLength of the distance. The points handed to the renderer
// are R, the curve at i / segments for i = 1..segments (the last is F), then F once more.
#include <vector>

#include "engine/math/Glm.h"

namespace game {

struct FishingLineCurve {
    glm::vec3 tangentRod{0};
    glm::vec3 tangentFloat{0};

    // Fills points (resized to segments + 2, or 2 with no segments). A line of no length,
    // or a bend that cancels an end's direction, keeps that control point on its end.
    void Build(const glm::vec3& rod, const glm::vec3& floatPoint, float bend, float tangentLength, int segments,
               std::vector<glm::vec3>& points);
};

}  // namespace game
