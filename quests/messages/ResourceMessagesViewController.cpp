/*
 * Creates a sub-controller on show and tears it down on hide, so at most one is held.
 */
#include "quests/messages/ResourceMessagesViewController.h"

#include "engine/scene/ComponentRegistry.h"

namespace game {

void ResourceMessagesViewController::Show() {
    // Hiding first lets a repeated show replace the old sub-controller.
    Hide();
    ResourceMessagesView* view = View();
    if (!view) return;
    _subController =
        ActivateController(std::make_unique<InventoryOperationsMessagesController>(view->ContainerContent()));
}

void ResourceMessagesViewController::Hide() {
    if (!_subController) return;
    // Both calls need the object, so reset comes last.
    _subController->Deactivate();
    _subController->HideShownMessages();
    _subController.reset();
}

}  // namespace game

REGISTER_COMPONENT(game::ResourceMessagesViewController)
