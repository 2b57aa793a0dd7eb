#include "fishing/rod/FishingLineCurve.h"

#include <algorithm>

namespace game {

namespace {

// The end's direction bent toward the pull, as long as length; zero when the direction
// vanishes (no length, or a half bend that cancels it), so nothing normalizes a zero vector.
glm::vec3 EndTangent(const glm::vec3& direction, const glm::vec3& pull, float bend, float length) {
    const glm::vec3 bent = glm::mix(direction, pull, std::clamp(bend, 0.0f, 1.0f));
    const float bentLength = glm::length(bent);
    if (!(bentLength > 1e-6f) || !(length > 0)) return glm::vec3(0);
    return bent * (length / bentLength);
}

glm::vec3 Lerp(const glm::vec3& a, const glm::vec3& b, float t) { return a + (b - a) * t; }

}  // namespace

void FishingLineCurve::Build(const glm::vec3& rod, const glm::vec3& floatPoint, float bend, float tangentLength,
                             int segments, std::vector<glm::vec3>& points) {
    const glm::vec3 d = floatPoint - rod;
    const float m = glm::length(d);
    const glm::vec3 pull = bend >= 0 ? glm::vec3(0, -1, 0) : glm::vec3(0, 1, 0);
    const float power = bend >= 0 ? bend : -bend;
    tangentRod = rod + EndTangent(d, pull, power, m * tangentLength);
    tangentFloat = floatPoint + EndTangent(-d, pull, power, m * tangentLength);

    const int count = std::max(segments, 0);
    points.resize(static_cast<std::size_t>(count) + 2);
    points[0] = rod;
    for (int i = 1; i <= count; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(count);
        const glm::vec3 a = Lerp(rod, tangentRod, t);
        const glm::vec3 b = Lerp(tangentRod, tangentFloat, t);
        const glm::vec3 c = Lerp(tangentFloat, floatPoint, t);
        points[static_cast<std::size_t>(i)] = Lerp(Lerp(a, b, t), Lerp(b, c, t), t);
    }
    points[static_cast<std::size_t>(count) + 1] = floatPoint;
}

}  // namespace game
