/*
 * Expands the views table into a constant array at compile time and answers lookups by position,
 * an ID's row sitting at the ID minus one. The compile-time order check is what lets Find index
 * directly instead of searching.
 */
#include "core/views/ViewsMapper.h"

#include "engine/scene/ComponentRegistry.h"

namespace game {

namespace {
// A controller named None: the view has none.
constexpr ViewConfigData Row(ViewConfigID config, ViewID view, std::string_view viewType,
                             std::string_view controller, LayerID layer) {
    // The row macro turns names into text, so a table entry of None arrives as the string "None";
    // emptying it makes HasController false.
    return ViewConfigData(config, view, viewType, controller == "None" ? std::string_view() : controller, layer);
}

#define FG_VIEWS_MAPPER_ROW(X, number, config, view, viewType, controller, layer) \
    Row(ViewConfigID::config, ViewID::view, #viewType, #controller, LayerID::layer),
constexpr std::array<ViewConfigData, ViewsMapper::RowCount> Rows{{FG_VIEWS_TABLE(FG_VIEWS_MAPPER_ROW, _)}};
#undef FG_VIEWS_MAPPER_ROW

constexpr bool RowsInOrder() {
    for (std::size_t i = 0; i < Rows.size(); ++i) {
        const int number = static_cast<int>(i) + 1;
        if (static_cast<int>(Rows[i].GetViewConfigID()) != number) return false;
        if (static_cast<int>(Rows[i].GetViewID()) != number) return false;
        if (Rows[i].GetLayerID() == LayerID::None || Rows[i].GetLayerID() == LayerID::First) return false;
    }
    return true;
}
static_assert(RowsInOrder(), "the views table lists every configuration in order, ViewID equal to ViewConfigID");
}  // namespace

const std::array<ViewConfigData, ViewsMapper::RowCount>& ViewsMapper::Datas() { return Rows; }

const ViewConfigData* ViewsMapper::Find(ViewConfigID id) {
    // ID 1 gives index 0 and 55 gives 54; None gives -1 and is refused.
    const int index = static_cast<int>(id) - 1;
    if (index < 0 || index >= static_cast<int>(RowCount)) return nullptr;
    return &Rows[static_cast<std::size_t>(index)];
}

std::optional<ViewConfigData> ViewsMapper::operator[](ViewConfigID key) const {
    // Goes through the virtual Row, so rows a subclass answers are returned here too.
    if (const ViewConfigData* row = Row(key)) return *row;
    return std::nullopt;
}

REGISTER_COMPONENT(ViewsMapper)

}  // namespace game
