/*
 * Registers the advert facade as a component; its hooks are inherited.
 */
#include "services/adverts/AdvertisementsModel.h"

#include "engine/scene/ComponentRegistry.h"

REGISTER_COMPONENT(game::AdvertisementsModel)
