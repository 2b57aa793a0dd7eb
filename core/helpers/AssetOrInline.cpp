/*
 * Loads an asset's JSON and passes it to a reader working on an untyped target, so this step needs
 * no template.
 */
#include "core/helpers/AssetOrInline.h"

#include "engine/app/Assets.h"
#include "engine/serialization/Json.h"

namespace game {

void ReadAssetFile(const std::string& file, void* target, void (*read)(void*, const Json&, ReadContext&)) {
    const Json document = Assets::LoadJson(file);
    ReadContext assetContext(file);
    read(target, document, assetContext);
}

}  // namespace game
