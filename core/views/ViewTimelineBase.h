#pragma once
// A view driven by a timeline: Show and Hide report at once, and the timeline's end signal
// calls Hide (an operation scene data can name) to report the view hidden.
#include "core/views/ViewBase.h"

namespace game {

class ViewTimelineBase : public ViewBase {};

}  // namespace game
