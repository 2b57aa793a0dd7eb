/*
 * Registers the journal's state as a component, with Test_Show and Test_Hide as bindable
 * operations.
 */
#include "fishing/journal/FishJournalViewModel.h"

#include "engine/scene/ComponentRegistry.h"

REGISTER_COMPONENT(game::FishJournalViewModel, OPERATION(game::FishJournalViewModel, Test_Show),
                   OPERATION(game::FishJournalViewModel, Test_Hide))
