/*
 * Registers the controller under its ID; showing and hiding are inline in the header.
 */
#include "quests/messages/ActivateResourceMessagesViewController.h"

#include "core/controllers/ControllerTable.h"

REGISTER_CONTROLLER(game::ControllerID::ActivateResourceMessagesViewController,
                    game::ActivateResourceMessagesViewController)
