// ConfirmationViewController.h - the third registration step: the OTP.
#pragma once

#include "app/Modules/LoginAndRegistration/View/RegistrationOtpViewController.h"

#include <memory>

namespace plenwick {

/// Implemented by the registration container.
class ConfirmationViewControllerDelegate {
public:
    virtual ~ConfirmationViewControllerDelegate();
    /// True while a verification or a resend runs.
    virtual void verifyKYCInProgress(bool status) = 0;
};

/// The new investor's OTP, inside the registration container, which rests its Home while a
/// request runs.
class ConfirmationViewController : public RegistrationOtpViewController {
public:
    ConfirmationViewController();
    ~ConfirmationViewController() override;

    /// The container; not owning.
    std::weak_ptr<ConfirmationViewControllerDelegate> delegate;

protected:
    void requestInFlightChanged(bool busy) override;
};

}
