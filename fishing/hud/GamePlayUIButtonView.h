#pragma once
// A HUD button that opens a window: its press raises OnClick, and a highlight object can be
// switched on to draw the player's attention to it. The quests and journal buttons derive
// from it.
#include "core/views/ViewBase.h"

namespace game {

class GamePlayUIButtonView : public ViewBase {
public:
    // Bound to the button in the template.
    void Click() { OnClick.Invoke(); }
    void SetHlight(bool active) {
        if (GameObject* object = highlight.Get()) object->SetActive(active);
    }
    GameObject* Highlight() const { return highlight.Get(); }

    Event<> OnClick;

    FIELDS(GamePlayUIButtonView, highlight)

private:
    Handle<GameObject> highlight;
};

}  // namespace game
