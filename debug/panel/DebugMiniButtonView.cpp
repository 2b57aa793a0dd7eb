/*
 * Registers the mini buttons' view as a component, with one operation for each button.
 */
#include "debug/panel/DebugMiniButtonView.h"

#include "engine/scene/ComponentRegistry.h"

REGISTER_COMPONENT(game::DebugMiniButtonView, OPERATION(game::DebugMiniButtonView, Click),
                   OPERATION(game::DebugMiniButtonView, ClickLeftButton),
                   OPERATION(game::DebugMiniButtonView, ClickRightButton))
