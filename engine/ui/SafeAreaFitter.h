#pragma once
#include "engine/render/Rect.h"
#include "engine/scene/Behaviour.h"
#include "engine/serialization/Fields.h"

namespace engine {

// Fits its element to the screen's safe area (clear of notches and rounded
// corners): its anchors become the safe rectangle as fractions of the screen.
// Meant for an element whose parent covers the screen, such as a layer of a canvas.
class SafeAreaFitter : public Behaviour {
public:
    void Fit();
    void OnEnable() override { Fit(); }
    void Update() override;

    FIELDS(SafeAreaFitter, _fitHorizontal, _fitVertical)

private:
    bool _fitHorizontal = true;
    bool _fitVertical = true;
    Rect _applied{-1, -1, -1, -1};
    Vector2 _screen{0, 0};
};

}  // namespace engine
