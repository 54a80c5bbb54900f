#include "app/Modules/OnBoarding/View/CompleteOnBoarding.h"

#include "app/AppDelegate.h"
#include "app/Helper/AppState.h"
#include "app/Helper/ZORVUserDefault.h"

namespace plenwick {

void completeOnBoarding()
{
    ZORVUserDefault::saveOnBoardingState();
    if (auto* delegate = AppDelegate::shared())
        delegate->setRootViewController(AppState::initialState);
}

}
