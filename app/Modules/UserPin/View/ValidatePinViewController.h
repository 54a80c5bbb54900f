// ValidatePinViewController.h - the PIN check at start.
#pragma once

#include "app/Helper/ToastMessage.h"
#include "app/Modules/2FA/View/OTPSuccessProtocol.h"
#include "app/Modules/LoginAndRegistration/View/ContactActions.h"
#include "app/Modules/VersionInfo/View/VersionInfo.h"
#include "platform/rx/DisposeBag.h"
#include "platform/ui/Outlet.h"
#include "platform/ui/TextField.h"
#include "platform/ui/ViewController.h"

#include <memory>
#include <string>

namespace ui {
class ActivityIndicatorView;
class Button;
class CollectionView;
class Label;
class PageControl;
class View;
}

namespace plenwick {

class CustomTextField;
class LandingCarousel;

/// The first screen of a returning investor on a device with a PIN: a greeting with the stored
/// name, the server's pictures, and four PIN boxes. The fourth box filled sends the PIN sign-in
/// by itself; a refusal shows the server's message under the boxes until a box is emptied; a
/// success presents the OTP screen, and the accepted OTP stores "PinState" and "AppState" =
/// "sessionActive" and pushes the profile fetch. Also: forgot PIN (forget it and log out
/// locally), the side menu, and the service desk by mail, phone or live chat. The update check
/// runs every time the screen is about to appear.
class ValidatePinViewController : public ui::ViewController,
                                  public VersionInfo,
                                  public ToastMessage,
                                  public OTPSuccessProtocol,
                                  public ContactActions,
                                  public ui::TextFieldDelegate {
public:
    ValidatePinViewController();
    ~ValidatePinViewController() override;

    // Outlets, into the screen's own view tree.
    ui::Outlet<ui::Label> headerLabel { this, "headerLabel" };
    ui::Outlet<ui::CollectionView> collectionView { this, "collectionView" };
    ui::Outlet<ui::ActivityIndicatorView> activityIndicator { this, "activityIndicator" };
    ui::Outlet<ui::PageControl> pageContol { this, "pageContol" };
    ui::Outlet<CustomTextField> firstPinTextField { this, "firstPinTextField" };
    ui::Outlet<CustomTextField> secondPinTextField { this, "secondPinTextField" };
    ui::Outlet<CustomTextField> thirdPinTextField { this, "thirdPinTextField" };
    ui::Outlet<CustomTextField> fourthPinTextField { this, "fourthPinTextField" };
    ui::Outlet<ui::Label> warningLabel { this, "warningLabel" };
    ui::Outlet<ui::Button> menuButton { this, "menuButton" };
    ui::Outlet<ui::Button> generateButton { this, "generateButton" };
    ui::Outlet<ui::View> emailViewOutlet { this, "emailViewOutlet" };
    ui::Outlet<ui::View> callViewOutlet { this, "callViewOutlet" };
    ui::Outlet<ui::View> chatViewOutlet { this, "chatViewOutlet" };

    /// The carousel's data source and delegate; made in viewDidLoad.
    std::shared_ptr<LandingCarousel> carousel;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    /// Greeting, carousel, the view model's bindings and the contact areas.
    virtual void setUpView();
    /// The menu button's action: opens the side menu of the drawer, if there is one.
    virtual void menuButtonTapped();
    /// Forgot PIN: empties the stored name, forgets the PIN and logs out locally, without a
    /// server request.
    virtual void generatePinTapped();

    /// Presents the OTP screen for the PIN sign-in's secret link and user, with the sign-in's
    /// message as its explanation.
    void twoFactorView(std::string const& secretKey, std::string const& userID, std::string const& message);
    /// Stores "AppState" = "sessionActive" and pushes the profile fetch.
    void profileInfoView();
    /// Stores "PinState" and goes on to the profile fetch.
    void otpVerificatiedSuccessfully() override;

    /// The PIN box rule; always false, as the rule applies the change itself.
    bool shouldChangeCharactersIn(ui::TextField& textField, ui::Range range, std::string const& replacementString) override;
    /// A tap into a filled box moves on to the last filled box before an empty one.
    void textFieldDidBeginEditing(ui::TextField& textField) override;

    rx::DisposeBag disposeBag;

protected:
    rx::DisposeBag& versionInfoDisposeBag() override { return disposeBag; }

private:
    void bindViewModel();
};

}
