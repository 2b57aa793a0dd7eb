#include "services/purchases/PurchasesModel.h"

#include "engine/scene/ComponentRegistry.h"

REGISTER_COMPONENT(game::PurchasesModel)
