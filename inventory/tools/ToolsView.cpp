/*
 * Hands out the panel's cell views in their listed order, leaving out empty handles so that
 * callers need no null test.
 */
#include "inventory/tools/ToolsView.h"

#include "engine/scene/ComponentRegistry.h"

namespace game {

std::vector<ToolsCellView*> ToolsView::Cells() const {
    std::vector<ToolsCellView*> shown;
    for (const auto& cell : cells)
        if (ToolsCellView* view = cell.Get()) shown.push_back(view);
    return shown;
}

}  // namespace game

REGISTER_COMPONENT(game::ToolsView)
