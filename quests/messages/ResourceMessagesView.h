#pragma once
// The area of the HUD where item-operation messages appear: icon messages stack in
// ContainerContent. ContainerFloatings is kept for floating texts.
#include "core/views/ViewBase.h"

namespace game {

class ResourceMessagesView : public ViewBase {
public:
    Transform* ContainerContent() const { return _containerContent.Get(); }
    Transform* ContainerFloatings() const { return _containerFloatings.Get(); }

    FIELDS(ResourceMessagesView, _containerContent, _containerFloatings)

private:
    Handle<Transform> _containerContent;
    Handle<Transform> _containerFloatings;
};

}  // namespace game
