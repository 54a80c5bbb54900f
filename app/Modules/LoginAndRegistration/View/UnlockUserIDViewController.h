// UnlockUserIDViewController.h - the first screen of the unlock-user-ID flow.
#pragma once

#include "app/Helper/ToastMessage.h"
#include "platform/rx/DisposeBag.h"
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
class UnlockUserIdViewModel;

/// The root of a stack presented over the login screen. The user ID with its registered e-mail
/// address or mobile number (a radio choice) asks for the unlock; the reply's "id" goes to the
/// unlock OTP screen.
class UnlockUserIDViewController : public ui::ViewController, public ToastMessage, public ui::TextFieldDelegate {
public:
    UnlockUserIDViewController();
    ~UnlockUserIDViewController() override;

    // Outlets, into the screen's own view tree.
    CustomTextField* userIdTextField = nullptr;
    CustomTextField* emailTextField = nullptr;
    CustomTextField* mobileNumTextField = nullptr;
    ui::Button* emailButton = nullptr;
    ui::Button* mobileNumButton = nullptr;
    BlueButton* submitButton = nullptr;
    ui::ActivityIndicatorView* activityIndicator = nullptr;
    ui::Button* cancelButton = nullptr;
    ui::Button* emailSelectButton = nullptr;
    ui::Button* mobileSelectButton = nullptr;

    std::unique_ptr<UnlockUserIdViewModel> viewModel;

    void viewDidLoad() override;
    /// Chooses the channel of the tapped radio button; the other channel's field is cleared.
    void radioButtonTapped(ui::Button& sender);
    /// Closes the flow.
    void cancelTapped();
    bool textFieldShouldReturn(ui::TextField& textField) override;

    rx::DisposeBag disposeBag;

private:
    void dataBinding();
    void bindProperties();
    void subscribeProperties();
    /// Empties a field and lets its input know, so its message and its part in Submit go too.
    static void clear(CustomTextField& field);
};

}
