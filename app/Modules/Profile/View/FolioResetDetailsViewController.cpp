/*
 * Fits the inherited OTP confirmation screen to a folio by supplying its streams and its way out.
 * The folio number is read when the streams are made, so it must be set by then.
 */
#include "app/Modules/Profile/View/FolioResetDetailsViewController.h"

#include "app/CustomViews/BlueButton.h"
#include "app/CustomViews/CustomTextField.h"
#include "app/Modules/Profile/DataController/ProfileDataController.h"
#include "app/Modules/Profile/ViewModel/FolioResetDetailsViewModel.h"
#include "app/Modules/Validation/Validation.h"
#include "platform/ui/Button.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Reactive.h"

namespace plenwick {

FolioResetDetailsViewController::FolioResetDetailsViewController() = default;
FolioResetDetailsViewController::~FolioResetDetailsViewController() = default;

OtpConfirmStreams FolioResetDetailsViewController::makeViewModel()
{
    return FolioResetDetailsViewModel({ enterOtpTextField->rx().text(), submitButton->rx().tap(),
                                          resendButton->rx().tap(), rx::Variable<std::string>(folioNumber.value_or("")) },
        { std::make_shared<ProfileDataController>(), Validation::sharedValidationService() });
}

void FolioResetDetailsViewController::leaveAfterConfirmation(ui::NavigationController& navigation)
{
    // Index 1 exists only from two screens up. With root, details, contact editor and this screen
    // stacked, the pop goes to details and removes the top two.
    auto const& stack = navigation.viewControllers();
    if (stack.size() < 2)
        navigation.popToRootViewController(true);
    else
        navigation.popToViewController(stack[1].get(), true);
}

}
