// ForgetFolioViewController.h - the first screen of the forgot-folio flow.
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
class ForgetFolioViewModel;

/// The root of a stack presented over the login screen. The folio-level e-mail address asks
/// for the forgotten folio numbers; the reply's "requestId" goes to the forgot-folio OTP screen.
class ForgetFolioViewController : public ui::ViewController, public ToastMessage, public ui::TextFieldDelegate {
public:
    ForgetFolioViewController();
    ~ForgetFolioViewController() override;

    // Outlets, into the screen's own view tree.
    ui::Outlet<CustomTextField> emailTextField { this, "emailTextField" };
    ui::Outlet<BlueButton> submitButton { this, "submitButton" };
    ui::Outlet<ui::ActivityIndicatorView> activityIndicator { this, "activityIndicator" };
    ui::Outlet<ui::Button> cancelButton { this, "cancelButton" };

    std::unique_ptr<ForgetFolioViewModel> viewModel;

    void viewDidLoad() override;
    /// Closes the flow.
    void cancelTapped();
    bool textFieldShouldReturn(ui::TextField& textField) override;

    rx::DisposeBag disposeBag;

private:
    void dataBinding();
    void bindProperties();
    void subscribeProperties();
};

}
