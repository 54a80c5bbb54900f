/*
 * Hands the get-started tap to completeOnBoarding, which releases this screen, so nothing may
 * follow that call.
 */
#include "app/Modules/OnBoarding/View/WelcomeViewController.h"

#include "app/Modules/OnBoarding/View/CompleteOnBoarding.h"

namespace plenwick {

WelcomeViewController::WelcomeViewController() = default;
WelcomeViewController::~WelcomeViewController() = default;

void WelcomeViewController::getStartedAction()
{
    completeOnBoarding();
}

}
