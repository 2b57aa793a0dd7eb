/*
 * Registers the journal button's controller under its controller ID.
 */
#include "fishing/journal/FishJournalButtonController.h"

#include "core/controllers/ControllerTable.h"

REGISTER_CONTROLLER(game::ControllerID::FishJournalButtonController, game::FishJournalButtonController)
