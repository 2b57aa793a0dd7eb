/*
 * Picks a view's template name: the scene's entry when there is one, otherwise a name built from
 * the ID.
 */
#include "core/views/ViewsProvider.h"

#include "engine/scene/ComponentRegistry.h"

namespace game {

std::string ViewsProvider::TemplateOf(ViewID id) const {
    // None becomes -1 and falls through to the default, which answers an empty name.
    const long long index = static_cast<long long>(id) - 1;
    if (index >= 0 && index < static_cast<long long>(_data.size()) && !_data[static_cast<std::size_t>(index)].empty())
        return _data[static_cast<std::size_t>(index)];
    return DefaultTemplateOf(id);
}

std::string ViewsProvider::DefaultTemplateOf(ViewID id) {
    if (id == ViewID::None || !EnumIsDefined(id)) return {};
    return "views/" + std::string(EnumName(id));
}

REGISTER_COMPONENT(ViewsProvider)

}  // namespace game
