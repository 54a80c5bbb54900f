// LandingViewController.h - the landing screen at the root of the signed-out stack.
#pragma once

#include "app/Helper/ToastMessage.h"
#include "app/Modules/LoginAndRegistration/View/ContactActions.h"
#include "app/Modules/VersionInfo/View/VersionInfo.h"
#include "platform/rx/DisposeBag.h"
#include "platform/ui/Outlet.h"
#include "platform/ui/ViewController.h"

#include <memory>

namespace ui {
class ActivityIndicatorView;
class CollectionView;
class PageControl;
class View;
}

namespace plenwick {

class LandingCarousel;

/// The first screen of a signed-out device: the server's pictures in a paging carousel with its
/// dots, the side menu, the way to the login screen (a storyboard transition) and the service
/// desk by mail, phone or live chat. The picture list is requested once per build of the
/// screen; the update check runs every time the screen is about to appear.
class LandingViewController : public ui::ViewController,
                              public VersionInfo,
                              public ToastMessage,
                              public ContactActions {
public:
    LandingViewController();
    ~LandingViewController() override;

    // Outlets, into the screen's own view tree.
    ui::Outlet<ui::CollectionView> collectionView { this, "collectionView" };
    ui::Outlet<ui::ActivityIndicatorView> activityIndicator { this, "activityIndicator" };
    ui::Outlet<ui::PageControl> pageContol { this, "pageContol" };
    ui::Outlet<ui::View> emailViewOutlet { this, "emailViewOutlet" };
    ui::Outlet<ui::View> callViewOutlet { this, "callViewOutlet" };
    ui::Outlet<ui::View> chatViewOutlet { this, "chatViewOutlet" };

    /// The carousel's data source and delegate; made in viewDidLoad.
    std::shared_ptr<LandingCarousel> carousel;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    /// The menu button's action: opens the side menu of the drawer, if there is one.
    void menuButtonTapped();

    rx::DisposeBag disposeBag;

protected:
    rx::DisposeBag& versionInfoDisposeBag() override { return disposeBag; }
};

}
