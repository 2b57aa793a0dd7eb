/*
 * Switches two canvas groups between taking and ignoring touches, and remembers the last request.
 */
#include "core/views/ViewsInputModel.h"

#include "engine/scene/ComponentRegistry.h"

namespace game {

void ViewsInputModel::BlockInput(bool block) {
    _inputBlocked = block;
    BlockTouchInput(_defaultCanvas.Get(), block);
    BlockTouchInput(_popupCanvas.Get(), block);
}

void ViewsInputModel::BlockTouchInput(CanvasGroup* group, bool block) {
    // A canvas that is unset is skipped; the other still switches.
    if (!group) return;
    group->SetBlocksRaycasts(!block);
    group->SetInteractable(!block);
}

REGISTER_COMPONENT(ViewsInputModel)

}  // namespace game
