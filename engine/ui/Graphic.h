#pragma once
#include "engine/ui/CanvasChanges.h"
#include "engine/math/Math.h"
#include "engine/scene/Behaviour.h"
#include "engine/serialization/Fields.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// Something drawn on a canvas: a colour and whether pointers hit it.
// A renderer draws graphics in the canvas draw order with DrawColor().
class Graphic : public Behaviour {
public:
    Color GetColor() const { return _color; }
    void SetColor(const Color& color) { _color = color; }
    float Alpha() const { return _color.a; }
    void SetAlpha(float alpha) { _color.a = alpha; }
    bool RaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool target) { CanvasChanges::Set(_raycastTarget, target, *this); }

    RectTransform* GetRectTransform() const { return GetTransform().As<RectTransform>(); }
    // The colour with the alpha of the canvas groups above multiplied in.
    Color DrawColor() const;
    // Whether a screen point inside the rectangle hits the graphic; subclasses may refine it.
    virtual bool HitsScreenPoint(const Vector2& /*screenPoint*/) const { return true; }

    FIELDS(Graphic, _color, _raycastTarget)

protected:
    Color _color{1, 1, 1, 1};
    bool _raycastTarget = true;
};

}  // namespace engine
