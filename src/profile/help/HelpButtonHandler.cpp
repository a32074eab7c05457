/*
 * Turns a tap into a request for the help page fixed at construction.
 */
#include "profile/help/HelpButtonHandler.h"

#include "profile/help/HelpController.h"

namespace game {

HelpButtonHandler::HelpButtonHandler(HelpIds helpId)
    : Button([helpId] { HelpController::Instance().ShowHelpId(helpId); }) {}

}  // namespace game
