#pragma once
// The views table of core/views/ViewsTable.h: one row per ViewConfigID (1 to 55) with the
// template's ViewID, the view type, the controller type (none for Dot) and the layer.
#include <array>
#include <optional>

#include "core/helpers/Provider.h"
#include "core/views/ViewConfigData.h"
#include "core/views/ViewsTable.h"

namespace game {

class ViewsMapper : public Behaviour, public IMap<ViewConfigID, ViewConfigData> {
public:
#define FG_VIEWS_COUNT_ROW(...) +1
    static constexpr std::size_t RowCount = 0 FG_VIEWS_TABLE(FG_VIEWS_COUNT_ROW, _);
#undef FG_VIEWS_COUNT_ROW

    // Every row in ViewConfigID order.
    static const std::array<ViewConfigData, RowCount>& Datas();
    // The row of a ViewConfigID, or null outside 1..55.
    static const ViewConfigData* Find(ViewConfigID id);

    // The row this mapper answers for a ViewConfigID (the fixed table; a test mapper may
    // answer rows of its own), or null outside 1..55.
    virtual const ViewConfigData* Row(ViewConfigID id) const { return Find(id); }

    // The row at key minus one; none outside 1..55.
    std::optional<ViewConfigData> operator[](ViewConfigID key) const override;
};

}  // namespace game
