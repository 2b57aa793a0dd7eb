#pragma once
// The parent object of each canvas layer, by LayerID (entry at LayerID minus one: Base to OverBase).
#include "core/helpers/Provider.h"
#include "core/views/LayerID.h"

namespace game {

class LayersProvider : public Provider<LayerID, Handle<Transform>> {
    using Base = Provider<LayerID, Handle<Transform>>;

public:
    // The layer's object, or null when the scene set none for it.
    Transform* LayerOf(LayerID id) const;

    FIELDS_EXTEND(LayersProvider, Base)
};

}  // namespace game
