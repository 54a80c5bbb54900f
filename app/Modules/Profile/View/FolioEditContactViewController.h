// FolioEditContactViewController.h - the investor changes a folio's e-mail address or mobile number.
#pragma once

#include "app/Helper/ToastMessage.h"
#include "platform/rx/DisposeBag.h"
#include "platform/ui/Outlet.h"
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
    ui::Outlet<ui::StackView> emailDetailView { this, "emailDetailView" };
    ui::Outlet<ui::View> emailEditView { this, "emailEditView" };
    ui::Outlet<ui::StackView> mobileDetailView { this, "mobileDetailView" };
    ui::Outlet<ui::View> mobileEditView { this, "mobileEditView" };
    ui::Outlet<ui::Button> emailEditButton { this, "emailEditButton" };
    ui::Outlet<ui::Button> mobileEditButton { this, "mobileEditButton" };
    ui::Outlet<ui::Button> emailSaveButton { this, "emailSaveButton" };
    ui::Outlet<ui::Button> mobileSaveButton { this, "mobileSaveButton" };
    ui::Outlet<DarkContentLabel> emailLabel { this, "emailLabel" };
    ui::Outlet<DarkContentLabel> mobileLabel { this, "mobileLabel" };
    ui::Outlet<CustomTextField> emailTextField { this, "emailTextField" };
    ui::Outlet<CustomTextField> mobileTextField { this, "mobileTextField" };
    ui::Outlet<ui::Button> backButton { this, "backButton" };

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
