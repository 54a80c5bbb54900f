/*
 * Saves the completed state first, then installs the new root, which releases the calling screen.
 */
#include "app/Modules/OnBoarding/View/CompleteOnBoarding.h"

#include "app/Helper/AppState.h"
#include "app/Helper/ZORVUserDefault.h"
#include "app/Shell/ShellServices.h"

namespace plenwick {

void completeOnBoarding()
{
    ZORVUserDefault::saveOnBoardingState();
    showFirstRoot();
}

}
