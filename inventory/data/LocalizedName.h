#pragma once
// Names of fish and baits: the text of the key named like their identifier member, in the
// current language. Without a localization model on the scene the member name stands in.
#include <string>
#include <string_view>

namespace game {

class LocalizationModel;

std::string LocalizedName(std::string_view keyName);

// The model used for names; null searches the scene (the default).
void SetNameLocalization(const LocalizationModel* model);

}  // namespace game
