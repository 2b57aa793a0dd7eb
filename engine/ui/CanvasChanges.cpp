/*
 * Queues changed elements for the canvas system. Mark climbs to the nearest rectangle and queues
 * it once per batch; Take hands the queue over and opens the next batch.
 */
#include "engine/ui/CanvasChanges.h"

#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiComponentKind.h"

namespace engine {

void CanvasChanges::Mark(Transform& element) {
    ++_revision;
    for (Transform* node = &element; node; node = node->Parent()) {
        if (!(UiKindOf(*node) & kUiRectTransform)) continue;
        auto& rect = static_cast<RectTransform&>(*node);
        CanvasSlot& slot = rect.Slot();
        if (slot.noticed == _batch) return;
        slot.noticed = _batch;
        _elements.emplace_back(&rect);
        return;
    }
}

void CanvasChanges::Mark(const Component& onElement) { Mark(onElement.GetTransform()); }

CanvasChanges::Notices CanvasChanges::Take() {
    Notices notices{std::move(_elements), _all};
    // A moved-from vector has no guaranteed content, so it is emptied explicitly.
    _elements.clear();
    _all = false;
    // Makes every slot's stamp stale at once, so elements can queue again.
    ++_batch;
    return notices;
}

}  // namespace engine
