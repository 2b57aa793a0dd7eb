#pragma once
// The tools panel: a fixed row of tool cells authored in its template.
#include <vector>

#include "core/views/ViewBase.h"
#include "inventory/tools/ToolsCellView.h"

namespace game {

class ToolsView : public ViewBase {
public:
    std::vector<ToolsCellView*> Cells() const;
    FIELDS(ToolsView, cells)

private:
    std::vector<Handle<ToolsCellView>> cells;
};

}  // namespace game
