/*
 * Sets up the picture carousel and the contact taps when the view loads, and starts the version
 * check on each appearance.
 */
#include "app/Modules/LoginAndRegistration/View/LandingViewController.h"

#include "app/Modules/LoginAndRegistration/View/LandingCarousel.h"
#include "app/Shell/ShellServices.h"
#include "platform/services/SideMenuController.h"
#include "platform/ui/ActivityIndicatorView.h"
#include "platform/ui/CollectionView.h"
#include "platform/ui/PageControl.h"

namespace plenwick {

LandingViewController::LandingViewController() = default;
LandingViewController::~LandingViewController() = default;

void LandingViewController::viewDidLoad()
{
    ui::ViewController::viewDidLoad();
    // The request's handlers use the carousel by raw pointer, so this member has to keep it alive.
    // disposeBag is declared after it and is destroyed first, ending the subscription in time.
    carousel = LandingCarousel::attach(*collectionView, *pageContol);
    carousel->getImages(*this, activityIndicator, disposeBag);
    addContactTapRecognizers(emailViewOutlet, callViewOutlet, chatViewOutlet);
}

void LandingViewController::viewWillAppear(bool animated)
{
    ui::ViewController::viewWillAppear(animated);
    fetchVersion();
}

void LandingViewController::menuButtonTapped()
{
    openSideMenu();
}

}
