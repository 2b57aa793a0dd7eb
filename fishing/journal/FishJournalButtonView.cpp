/*
 * Registers the HUD journal button as a component with Click as its bindable operation.
 */
#include "fishing/journal/FishJournalButtonView.h"

#include "engine/scene/ComponentRegistry.h"

REGISTER_COMPONENT(game::FishJournalButtonView, OPERATION(game::FishJournalButtonView, Click))
