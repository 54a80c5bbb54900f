// FetchProfileInfoViewController.h - the loader that fetches the profile and routes the investor.
#pragma once

#include "app/Helper/ToastMessage.h"
#include "app/Modules/LoginAndRegistration/ViewModel/FetchProfileInfoViewModel.h"
#include "app/Shell/Logout.h"
#include "app/Shell/TabInitializer.h"
#include "platform/rx/DisposeBag.h"
#include "platform/ui/Outlet.h"
#include "platform/ui/ViewController.h"

#include <string>

namespace plenwick {

class ErrorView;

/// The last step of every sign-in, pushed by the set-PIN screen and the PIN check: fetches the
/// profile and routes a returning investor to the tabs, and on a first sign-in a new investor
/// to folio creation and an existing one to the mapped folios. A fetch that fails, brings no
/// profile or a type that routes nowhere stops the loader and shows an error view with Retry
/// (fetch again) and Logout, rather than leaving the investor on a loader without a way on.
class FetchProfileInfoViewController : public ui::ViewController,
                                       public ToastMessage,
                                       public TabInitializer,
                                       public Logout {
public:
    FetchProfileInfoViewController();
    ~FetchProfileInfoViewController() override;

    ui::Outlet<ui::ImageView> loaderImageView { this, "loaderImageView" };
    ui::Outlet<ui::Label> nameLabel { this, "nameLabel" };
    /// Hidden until a fetch leads nowhere.
    ui::Outlet<ErrorView> errorView { this, "errorView" };
    ui::Outlet<ui::Button> logoutButton { this, "logoutButton" };
    FetchProfileInfoViewModel fetchProfileInfoVM;

    /// The welcome line, then the fetch.
    void viewDidLoad() override;
    /// Hides the navigation bar.
    void viewWillAppear(bool animated) override;
    /// Stops the loader.
    void viewWillDisappear(bool animated) override;
    /// A column for the screen's size: the loader with the welcome line under it while
    /// fetching; on an error the welcome line above the error view, which takes the loader's
    /// place, and Logout near the bottom. Nothing overlaps from 320 × 568 up.
    void viewDidLayoutSubviews() override;
    bool prefersStatusBarHidden() const override { return true; }

    /// Starts the loader and fetches.
    void profileInfo();
    void startAnimating();
    /// Routes by the fetched profile.
    void manageFlow();
    void folioView();
    void mappedFolioView();
    /// Fetches again.
    void retryActionTapped();
    /// Asks, then logs out.
    void logoutButtonTapped();

    /// What the error view says when the reply leaves nowhere to go.
    static constexpr char const* noProfileMessage = "We could not load your profile. Please try again.";

    rx::DisposeBag disposeBag;

protected:
    rx::DisposeBag& logoutDisposeBag() override { return disposeBag; }

private:
    void showFetchError(std::string const& message);
};

}
