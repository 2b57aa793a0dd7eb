#pragma once
#include "engine/math/Math.h"
#include "engine/render/NamedEnum.h"
#include "engine/scene/Behaviour.h"
#include "engine/serialization/Fields.h"

namespace engine {
enum class LightType { Directional, Point, Spot };
}  // namespace engine

FG_NAMED_ENUM_JSON(engine::LightType, "Directional", "Point", "Spot")

namespace engine {

// A light. The window lights the world with the brightest enabled directional
// light, shining along its transform's forward.
class Light : public Behaviour {
public:
    // The light the window draws with: the enabled directional light of greatest intensity, or null.
    static Light* Sun();

    LightType Type() const { return _type; }
    void SetType(LightType type) { _type = type; }
    Color GetColor() const { return _color; }
    void SetColor(const Color& color) { _color = color; }
    float Intensity() const { return _intensity; }
    void SetIntensity(float intensity) { _intensity = intensity; }
    float Range() const { return _range; }
    void SetRange(float range) { _range = range; }
    // The direction the light travels in, in the world.
    Vector3 Direction() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    FIELDS(Light, _type, _color, _intensity, _range)

private:
    LightType _type = LightType::Directional;
    Color _color{1, 0.96f, 0.84f, 1};
    float _intensity = 1;
    float _range = 10;
};

}  // namespace engine
