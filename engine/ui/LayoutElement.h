#pragma once
#include "engine/ui/CanvasChanges.h"
#include "engine/scene/Behaviour.h"
#include "engine/serialization/Fields.h"

namespace engine {

// Overrides what a layout group reads of one child: its preferred size (negative:
// not set) and whether it takes part at all.
class LayoutElement : public Behaviour {
public:
    bool IgnoreLayout() const { return _ignoreLayout; }
    void SetIgnoreLayout(bool ignore) { CanvasChanges::Set(_ignoreLayout, ignore, *this); }
    float PreferredWidth() const { return _preferredWidth; }
    float PreferredHeight() const { return _preferredHeight; }
    void SetPreferredSize(float width, float height) {
        CanvasChanges::Mark(*this);
        _preferredWidth = width;
        _preferredHeight = height;
    }
    float FlexibleWidth() const { return _flexibleWidth; }
    float FlexibleHeight() const { return _flexibleHeight; }

    FIELDS(LayoutElement, _ignoreLayout, _preferredWidth, _preferredHeight, _flexibleWidth, _flexibleHeight)

private:
    bool _ignoreLayout = false;
    float _preferredWidth = -1;
    float _preferredHeight = -1;
    float _flexibleWidth = -1;
    float _flexibleHeight = -1;
};

}  // namespace engine
