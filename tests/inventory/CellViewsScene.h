#pragma once
// A cell view as the windows author it: its background image on the cell itself, the icon,
// outline, name, count and a price badge with its text as children, all placed in a canvas.
#include <string>

#include "engine/serialization/Json.h"

namespace economy_test {

// One cell of the given component type ("CellView" or "CellBaitView") named `name` under
// `parentPath` (the path of the cell is parentPath + "/" + name), x canvas units right of the
// parent's centre.
inline engine::Json CellObject(const std::string& name, const std::string& parentPath,
                               const std::string& type = "CellView", engine::Json extra = engine::Json::object(),
                               float x = 0) {
    const std::string path = parentPath + "/" + name;
    const auto rect = [](float x, float y, float w, float h) {
        return engine::Json{{"type", "RectTransform"},
                            {"_anchorMin", {0.5, 0.5}},
                            {"_anchorMax", {0.5, 0.5}},
                            {"_anchoredPosition", {x, y}},
                            {"_sizeDelta", {w, h}}};
    };
    engine::Json view = {{"type", type},
                         {"icon", {{"ref", path + "/Icon"}, {"component", "Image"}}},
                         {"background", {{"ref", path}, {"component", "Image"}}},
                         {"defaultBackgroundColor", {0.2, 0.3, 0.4, 1}},
                         {"colorProfile",
                          {{"tier1", {0.1, 0.1, 0.1, 1}},
                           {"tier2", {0.2, 0.6, 0.2, 1}},
                           {"tier3", {0.2, 0.2, 0.8, 1}},
                           {"tier4", {0.8, 0.5, 0.1, 1}}}},
                         {"__name", {{"ref", path + "/Name"}, {"component", "Text"}}},
                         {"__count", {{"ref", path + "/Count"}, {"component", "Text"}}},
                         {"normalColor", {1, 1, 1, 1}},
                         {"emptyColor", {1, 1, 1, 0.25}},
                         {"outline", {{"ref", path + "/Outline"}, {"component", "Image"}}},
                         {"priceObject", {{"ref", path + "/Price"}}},
                         {"textPrice", {{"ref", path + "/Price/Text"}, {"component", "Text"}}}};
    for (auto& [key, value] : extra.items()) view[key] = value;
    engine::Json children = engine::Json::array(
        {{{"name", "Icon"}, {"transform", rect(0, 0, 100, 100)}, {"components", {{{"type", "Image"}}}}},
         {{"name", "Outline"}, {"active", false}, {"transform", rect(0, 0, 130, 130)}, {"components", {{{"type", "Image"}}}}},
         {{"name", "Name"}, {"transform", rect(0, 50, 120, 30)}, {"components", {{{"type", "Text"}}}}},
         {{"name", "Count"}, {"transform", rect(40, -40, 40, 30)}, {"components", {{{"type", "Text"}}}}},
         {{"name", "Price"},
          {"transform", rect(0, -70, 120, 36)},
          {"components", {{{"type", "Image"}}}},
          {"children", {{{"name", "Text"}, {"transform", rect(0, 0, 120, 36)}, {"components", {{{"type", "Text"}}}}}}}},
         {{"name", "Highlight"}, {"active", false}, {"transform", rect(0, 0, 140, 140)}, {"components", {{{"type", "Image"}}}}}});
    return {{"name", name},
            {"transform", rect(x, 0, 140, 140)},
            {"components", {{{"type", "Image"}}, view}},
            {"children", children}};
}

}  // namespace economy_test
