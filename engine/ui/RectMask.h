#pragma once
#include "engine/scene/Behaviour.h"
#include "engine/serialization/Fields.h"

namespace engine {

// Clips the elements below it to its rectangle, for drawing and for hits
// (the viewport of a scroll view).
class RectMask : public Behaviour {
public:
    FIELDS(RectMask, _padding)
    float Padding() const { return _padding; }

private:
    float _padding = 0;
};

}  // namespace engine
