// CreateUserVerifyViewController.h - an existing investor proves folio, bank account and PAN.
#pragma once

#include "app/Helper/ToastMessage.h"
#include "platform/rx/DisposeBag.h"
#include "platform/ui/Outlet.h"
#include "platform/ui/TextField.h"
#include "platform/ui/ViewController.h"

#include <memory>

namespace ui {
class ActivityIndicatorView;
class Button;
}

namespace plenwick {

class BlueButton;
class CustomTextField;
class CreateUserVerifyViewModel;
struct CreateUserVerifyOutcome;

/// The existing investor's way to a user ID, pushed on the signed-out stack by the login
/// screen's "Create User ID". Verify checks the folio with the server, asks for a suggested user
/// ID and pushes the user ID screen with the PAN that was sent, the suggestion and the folio's
/// details.
class CreateUserVerifyViewController : public ui::ViewController, public ToastMessage, public ui::TextFieldDelegate {
public:
    CreateUserVerifyViewController();
    ~CreateUserVerifyViewController() override;

    // Outlets, into the screen's own view tree.
    ui::Outlet<CustomTextField> folioNoTextField { this, "folioNoTextField" };
    ui::Outlet<CustomTextField> accNoTextField { this, "accNoTextField" };
    ui::Outlet<CustomTextField> panTextField { this, "panTextField" };
    ui::Outlet<BlueButton> verifyButton { this, "verifyButton" };
    ui::Outlet<ui::Button> homeButton { this, "homeButton" };
    ui::Outlet<ui::Button> cancelButton { this, "cancelButton" };
    ui::Outlet<ui::ActivityIndicatorView> activityIndicator { this, "activityIndicator" };
    ui::Outlet<ui::Button> termsButton { this, "termsButton" };

    std::unique_ptr<CreateUserVerifyViewModel> viewModel;

    void viewDidLoad() override;

    void homeAction();
    void cancelTapped();
    void termsButtonTapped();
    void termsLinkClicked();
    bool textFieldShouldReturn(ui::TextField& textField) override;

    rx::DisposeBag disposeBag;

private:
    void dataBinding();
    void bindProperties();
    void subscribeProperties();
    void verified(CreateUserVerifyOutcome const& outcome);
};

}
