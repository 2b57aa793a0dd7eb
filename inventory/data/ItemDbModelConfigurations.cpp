// The configurations ItemDbModel checks at start besides its data bases, in a file of their own:
// their readers are compiled here only.
#include "engine/app/Assets.h"
#include "engine/serialization/Json.h"
#include "inventory/data/BaitsStarsConfig.h"
#include "inventory/data/ColorProfile.h"
#include "inventory/data/ItemDbModel.h"
#include "inventory/data/RodExpirienceConfig.h"

namespace game {

void ItemDbModel::CheckConfigurations() {
    // Configurations read where they are used are checked at start too, so a broken one stops the game here.
    ReadContext context("items");
    auto check = [&context](auto config, const char* file) {
        if (Assets::Exists(file)) engine::ReadJson(config, Json(file), context);
    };
    check(ColorProfile{}, "items/ColorProfile.json");
    check(BaitsStarsConfig{}, "items/BaitsStarsConfig.json");
    check(RodExpirienceConfig{}, "items/RodExpirienceConfig.json");
}

}  // namespace game
