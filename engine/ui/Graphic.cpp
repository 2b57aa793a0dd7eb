/*
 * Computes the drawn colour on a copy, so group alpha never alters the stored _color.
 */
#include "engine/ui/Graphic.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

Color Graphic::DrawColor() const {
    Color color = _color;
    color.a *= CanvasGroup::Of(GetGameObject()).alpha;
    return color;
}

}  // namespace engine
