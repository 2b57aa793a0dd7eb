#include "fishing/journal/FishJournalViewModel.h"

#include "engine/scene/ComponentRegistry.h"

REGISTER_COMPONENT(game::FishJournalViewModel)
