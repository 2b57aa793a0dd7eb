/*
 * Registers the journal button's highlight state as a component.
 */
#include "fishing/journal/FishJournalButtonViewModel.h"

#include "engine/scene/ComponentRegistry.h"

REGISTER_COMPONENT(game::FishJournalButtonViewModel)
