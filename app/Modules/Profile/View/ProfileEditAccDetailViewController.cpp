/*
 * Shows the e-mail address and passes it on, with the PAN, to the screen that changes it. Both
 * values are set from outside before the view loads and are not altered here.
 */
#include "app/Modules/Profile/View/ProfileEditAccDetailViewController.h"

#include "app/CustomViews/DarkContentLabel.h"
#include "app/Modules/BaseDataController/BaseDataController.h"
#include "app/Modules/Profile/View/ProfileChangeEmailViewController.h"
#include "app/Storyboards/AppStoryboard.h"
#include "platform/ui/NavigationController.h"

namespace plenwick {

ProfileEditAccDetailViewController::ProfileEditAccDetailViewController() = default;
ProfileEditAccDetailViewController::~ProfileEditAccDetailViewController() = default;

void ProfileEditAccDetailViewController::viewDidLoad()
{
    NoTabbarViewController::viewDidLoad();
    emalLabel->setText(email.value_or(""));
}

void ProfileEditAccDetailViewController::backTapped()
{
    if (auto* navigation = navigationController())
        navigation->popViewController(true);
}

void ProfileEditAccDetailViewController::emailEditTapped()
{
    // An absent PAN and an empty one are treated alike, since the opener may copy either.
    if (!pan || pan->empty()) {
        showToastMessage(genericFailureMessage);
        return;
    }
    auto change = instantiate<ProfileChangeEmailViewController>(AppStoryboard::profile);
    auto* navigation = navigationController();
    if (!change || !navigation)
        return;
    // Both values must be set before the push, because the change screen reads them once, in its
    // viewDidLoad.
    change->pan = pan;
    change->email = email;
    navigation->pushViewController(change, true);
}

}
