// FolioEditContactViewController.h - the investor changes a folio's e-mail address or mobile number.
#pragma once

#include "app/Helper/ToastMessage.h"
#include "platform/rx/DisposeBag.h"
#include "platform/ui/ViewController.h"

#include <optional>
#include <string>

namespace ui {
class Button;
class StackView;
}

namespace plenwick {

class CustomTextField;
class DarkContentLabel;

/// Shows the folio's two contacts, each with an editor that opens in place of its row and has
/// its own Save. An accepted change pushes the folio OTP screen. The opener sets `emailId`,
/// `mobileNumber` and `folioNumber` (none is sent as "") before the push.
class FolioEditContactViewController : public ui::ViewController, public ToastMessage {
public:
    FolioEditContactViewController();
    ~FolioEditContactViewController() override;

    // Outlets, into the screen's own view tree.
    ui::StackView* emailDetailView = nullptr;
    ui::View* emailEditView = nullptr;
    ui::StackView* mobileDetailView = nullptr;
    ui::View* mobileEditView = nullptr;
    ui::Button* emailEditButton = nullptr;
    ui::Button* mobileEditButton = nullptr;
    ui::Button* emailSaveButton = nullptr;
    ui::Button* mobileSaveButton = nullptr;
    DarkContentLabel* emailLabel = nullptr;
    DarkContentLabel* mobileLabel = nullptr;
    CustomTextField* emailTextField = nullptr;
    CustomTextField* mobileTextField = nullptr;
    ui::Button* backButton = nullptr;

    std::optional<std::string> emailId;
    std::optional<std::string> mobileNumber;
    std::optional<std::string> folioNumber;

    void viewDidLoad() override;
    /// Opens the editor with the shown value, which reaches the rule only once editing begins.
    void editEmailTapped();
    void editMobileTapped();
    /// Closes the editor, leaving the typed text and its verdict as they are.
    void cancelEmailTapped();
    void cancelMobileTapped();
    void backTapped();

    rx::DisposeBag disposeBag;

private:
    void dataBinding();
    void openOtp();
};

}
