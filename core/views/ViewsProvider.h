#pragma once
// The template of each view, by ViewID: the name of a template under data/templates whose
// root carries the view component. Scene data may name a template per ViewID (entry at
// ViewID minus one); an entry missing or empty falls back to "views/<ViewID name>".
#include <string>

#include "core/helpers/Provider.h"
#include "core/views/ViewID.h"

namespace game {

class ViewsProvider : public Provider<ViewID, std::string> {
    using Base = Provider<ViewID, std::string>;

public:
    // The template name of a view; empty for None or a value without a member.
    std::string TemplateOf(ViewID id) const;
    static std::string DefaultTemplateOf(ViewID id);

    FIELDS_EXTEND(ViewsProvider, Base)
};

}  // namespace game
