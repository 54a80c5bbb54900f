/*
 * Fetches the investor's profile behind a loader and moves on by what comes back. viewDidLoad()
 * wires Retry and starts profileInfo(), whose reply goes to manageFlow() for routing or to
 * showFetchError(). Those two ends share the same views: profileInfo() shows the loader and hides
 * the error view and Logout, showFetchError() does the reverse, and both then run the layout again
 * because the name's place depends on which is showing. Retry enters at profileInfo() once more,
 * so each attempt starts from the same state.
 */
#include "app/Modules/LoginAndRegistration/View/FetchProfileInfoViewController.h"

#include "app/CustomViews/ErrorView.h"
#include "app/Helper/Extension/SpellOut.h"
#include "app/Modules/FolioCreation/View/FolioCreationViewController.h"
#include "app/Modules/LoginAndRegistration/DataController/LoginDataController.h"
#include "app/Modules/MappedFolios/View/MappedFoliosViewController.h"
#include "app/Storyboards/AppStoryboard.h"
#include "platform/rx/Error.h"
#include "platform/store/LocalizationTable.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"

#include <algorithm>
#include <cmath>

namespace plenwick {

FetchProfileInfoViewController::FetchProfileInfoViewController() = default;
FetchProfileInfoViewController::~FetchProfileInfoViewController() = default;

void FetchProfileInfoViewController::viewDidLoad()
{
    ui::ViewController::viewDidLoad();
    // Set once, before the fetch starts, so a later reply or a retry does not change this line.
    nameLabel->setText(capitalized(fetchProfileInfoVM.fullNameWithWelcome()));
    errorView->onRetry = weakCall(&FetchProfileInfoViewController::retryActionTapped);
    profileInfo();
}

void FetchProfileInfoViewController::viewWillAppear(bool animated)
{
    ui::ViewController::viewWillAppear(animated);
    if (auto* navigation = navigationController())
        navigation->setNavigationBarHidden(true);
}

void FetchProfileInfoViewController::viewWillDisappear(bool animated)
{
    ui::ViewController::viewWillDisappear(animated);
    // Also ends the animation after a successful fetch, since the success path leaves the loader
    // turning while the next screen comes in. profileInfo() is what starts it again.
    loaderImageView->stopAnimating();
}

void FetchProfileInfoViewController::viewDidLayoutSubviews()
{
    ui::ViewController::viewDidLayoutSubviews();
    // On a 320 × 568 screen pictureTop is round(210.16) = 210. While loading, the picture spans
    // 210 to 290 and the name starts at 310; on an error the name spans 160 to 200 and the error
    // view 210 to 415. Logout takes max(425, 456) = 456. On a much shorter screen the first value
    // wins and keeps Logout 10 points below the error view.
    auto bounds = view()->bounds();
    double width = bounds.width();
    double centre = width / 2;
    // 300 points down on the tall screen; proportionally higher on a short one.
    double pictureTop = std::round(bounds.height() * 0.37);
    // The error view's visibility is the only record of the failed state, so it has to be set
    // before a layout is asked for.
    bool failed = errorView && !errorView->isHidden();
    loaderImageView->setFrame({ centre - 40, pictureTop, 80, 80 });
    nameLabel->setFrame({ 24, failed ? pictureTop - 50 : pictureTop + 100, width - 48, 40 });
    errorView->setFrame({ 0, pictureTop, width, 205 });
    logoutButton->setFrame({ centre - 75, std::max(pictureTop + 215, bounds.height() - 112), 150, 44 });
}

void FetchProfileInfoViewController::startAnimating()
{
    // A retry comes through here again; without the clear, each attempt would append the same four
    // frames once more.
    loaderImageView->animationImages.clear();
    for (char const* name : { "ic_loaderImg1", "ic_loaderImg2", "ic_loaderImg3", "ic_loaderImg4" })
        loaderImageView->animationImages.push_back(ui::Image::named(name));
    loaderImageView->animationDuration = 0.5;
    loaderImageView->startAnimating();
}

void FetchProfileInfoViewController::profileInfo()
{
    errorView->setHidden(true);
    logoutButton->setHidden(true);
    loaderImageView->setHidden(false);
    viewDidLayoutSubviews(); // the platform calls it only as the screen appears
    startAnimating();
    // The handlers capture a plain `this`, so the subscription goes into the screen's own
    // disposeBag and ends with it.
    fetchProfileInfoVM.profileInfo(std::make_shared<LoginDataController>())
        .subscribe(
            [this](ProfileInfoReply const& reply) {
                auto const& [success, message] = reply;
                if (success) {
                    manageFlow();
                    return;
                }
                showToastMessage(message);
                showFetchError(message);
            },
            [this](std::exception_ptr error) {
                auto message = rx::localizedDescription(error);
                showToastMessage(message);
                showFetchError(message);
            })
        .disposed(disposeBag);
}

void FetchProfileInfoViewController::manageFlow()
{
    // A reply can report success and still leave no profile, so this is checked before
    // profileResponse() is read.
    if (!fetchProfileInfoVM.investorProfileModel) {
        showFetchError(store::localizedString(noProfileMessage));
        return;
    }
    auto [isFirstTimeLogin, investorType] = fetchProfileInfoVM.profileResponse();
    // The investor type counts only on a first sign-in: a returning investor goes to the tabs even
    // when the type is none.
    if (!isFirstTimeLogin) {
        tabView();
        return;
    }
    // There is no default, so a compiler that checks switches over enums can point out a newly
    // added type that has no route.
    switch (investorType) {
    case InvestorType::new_:
        folioView();
        break;
    case InvestorType::existing:
        mappedFolioView();
        break;
    case InvestorType::none:
        showFetchError(store::localizedString(noProfileMessage));
        break;
    }
}

void FetchProfileInfoViewController::folioView()
{
    auto screen = instantiate<FolioCreationViewController>(AppStoryboard::folio);
    if (!screen)
        return;
    // The fetched profile is handed over before show(), so the next screen has it from the start.
    screen->folioCreationViewModel = FolioCreationViewModel { fetchProfileInfoVM.investorProfileModel };
    show(screen);
}

void FetchProfileInfoViewController::mappedFolioView()
{
    auto screen = instantiate<MappedFoliosViewController>(AppStoryboard::folio);
    auto* navigation = navigationController();
    if (!screen || !navigation)
        return;
    screen->investorName = fetchProfileInfoVM.firstName();
    navigation->pushViewController(screen, true);
}

void FetchProfileInfoViewController::retryActionTapped()
{
    profileInfo();
}

void FetchProfileInfoViewController::logoutButtonTapped()
{
    logout();
}

void FetchProfileInfoViewController::showFetchError(std::string const& message)
{
    // The error picture takes the loader's place.
    loaderImageView->stopAnimating();
    loaderImageView->setHidden(true);
    // The label is an optional part of the error view: without it the text is dropped here, but
    // the view and Logout still appear.
    if (errorView->descriptionLbl)
        errorView->descriptionLbl->setText(message);
    errorView->setHidden(false);
    logoutButton->setHidden(false);
    viewDidLayoutSubviews(); // the platform calls it only as the screen appears
}

}
