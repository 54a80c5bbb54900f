// ForgotUserIdViewController.h - the first screen of the forgot-user-ID flow.
#pragma once

#include "app/Helper/ToastMessage.h"
#include "platform/rx/DisposeBag.h"
#include "platform/ui/TextField.h"
#include "platform/ui/ViewController.h"

#include <memory>
#include <optional>
#include <string>

namespace ui {
class ActivityIndicatorView;
class Button;
}

namespace plenwick {

class BlueButton;
class CustomTextField;
class ForgotUserIdViewModel;

/// The root of a stack presented over the login screen. Submit has the server mail the user ID
/// to the registered address; an alert confirms it, and its OK closes the flow.
class ForgotUserIdViewController : public ui::ViewController, public ToastMessage, public ui::TextFieldDelegate {
public:
    ForgotUserIdViewController();
    ~ForgotUserIdViewController() override;

    // Outlets, into the screen's own view tree.
    BlueButton* submitButton = nullptr;
    ui::Button* cancelButton = nullptr;
    CustomTextField* emailTextField = nullptr;
    CustomTextField* panTextField = nullptr;
    ui::ActivityIndicatorView* activityIndicator = nullptr;

    std::unique_ptr<ForgotUserIdViewModel> viewModel;

    void viewDidLoad() override;
    /// Closes the flow.
    void cancelTapped();
    bool textFieldShouldReturn(ui::TextField& textField) override;

    rx::DisposeBag disposeBag;

private:
    void dataBinding();
    void bindProperties();
    void subscribeProperties();
    void showSuccessAlert(std::optional<std::string> const& email);
};

}
