/*
 * Puts a short message on a view as a toast. The member function and the screen overload both hand
 * over to the view overload, which alone decides whether anything is shown.
 */
#include "app/Helper/ToastMessage.h"

#include "app/Helper/Extension/BlankText.h"
#include "app/Modules/BaseDataController/BaseDataController.h"
#include "platform/services/Toast.h"
#include "platform/store/LocalizationTable.h"
#include "platform/ui/ViewController.h"

#include <string_view>

namespace plenwick {

ToastMessage::~ToastMessage() = default;

void ToastMessage::showToastMessage(std::string const& message)
{
    // A cross-cast from this interface to the view controller the same object may also be. The
    // qualified call is needed because the member's name hides the free functions.
    if (auto* screen = dynamic_cast<ui::ViewController*>(this))
        plenwick::showToastMessage(*screen, message);
}

void showToastMessage(ui::ViewController& screen, std::string const& message)
{
    showToastMessage(*screen.view(), message);
}

void showToastMessage(ui::View& view, std::string const& message)
{
    // A connection that is not trusted is said by the pipeline's alert, which stays until read.
    if (isBlank(message) || message == store::localizedString(untrustedConnectionMessage))
        return;
    auto toast = services::Toast::toastViewForMessage(message);
    services::Toast::showToast(view, std::move(toast), toastDuration, services::ToastPosition::Bottom);
}

}
