/*
 * Checks the quests window's template fields and writes its texts and list position; a text or
 * content handle that resolves to nothing is skipped.
 */
#include "quests/window/QuestsView.h"

#include <cmath>

#include "engine/scene/ComponentRegistry.h"

namespace game {

void QuestsView::ValidateFields(ReadContext& context) const {
    // A template with 5 entries is reported as having 5 where 6 are needed; 6 or more pass.
    if (questEntryViews.size() < MinQuestEntryViews)
        context.At("questEntryViews", [&] {
            context.Fail("needs at least " + std::to_string(MinQuestEntryViews) + " entries, one per quest slot, has " +
                         std::to_string(questEntryViews.size()));
        });
    // NaN or infinity would otherwise go straight into the content's position in
    // ShowContentAnimation.
    if (!std::isfinite(contentPositionShift))
        context.At("contentPositionShift", [&] { context.Fail("must be a finite number"); });
}

void QuestsView::SetHeaderText(const std::string& text) {
    if (Text* field = headerText.Get()) field->SetText(text);
}

void QuestsView::SetMainQuestLabelText(const std::string& text) {
    if (Text* field = mainQuestLabelText.Get()) field->SetText(text);
}

void QuestsView::ShowContentAnimation() {
    RectTransform* content = contentRectTransform.Get();
    if (!content) return;
    Vector2 position = content->AnchoredPosition();
    position.y = contentPositionShift;
    content->SetAnchoredPosition(position);
}

}  // namespace game

REGISTER_COMPONENT(game::QuestsView, OPERATION(game::QuestsView, Close))
