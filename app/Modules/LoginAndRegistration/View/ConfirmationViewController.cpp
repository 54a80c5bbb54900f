/*
 * Passes the OTP form's busy state on to the registration container. The container is held weakly,
 * so once it is gone the change is dropped.
 */
#include "app/Modules/LoginAndRegistration/View/ConfirmationViewController.h"

namespace plenwick {

ConfirmationViewControllerDelegate::~ConfirmationViewControllerDelegate() = default;

ConfirmationViewController::ConfirmationViewController() = default;
ConfirmationViewController::~ConfirmationViewController() = default;

void ConfirmationViewController::requestInFlightChanged(bool busy)
{
    if (auto container = delegate.lock())
        container->verifyKYCInProgress(busy);
}

}
