/*
 * Registers the settings window together with its seven button operations, each of which does no
 * more than raise the matching event of the view.
 */
#include "quests/settings/SettingsView.h"

#include "engine/scene/ComponentRegistry.h"

REGISTER_COMPONENT(game::SettingsView, OPERATION(game::SettingsView, CloseButton),
                   OPERATION(game::SettingsView, GraphicsBack), OPERATION(game::SettingsView, GraphicsForward),
                   OPERATION(game::SettingsView, FPSBack), OPERATION(game::SettingsView, FPSForward),
                   OPERATION(game::SettingsView, LanguageBack), OPERATION(game::SettingsView, LanguageForward))
