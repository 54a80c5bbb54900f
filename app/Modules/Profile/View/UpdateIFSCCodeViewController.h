// UpdateIFSCCodeViewController.h - the investor corrects the IFSC code of one payout bank of a folio.
#pragma once

#include "app/Helper/ToastMessage.h"
#include "platform/rx/DisposeBag.h"
#include "platform/ui/Outlet.h"
#include "platform/ui/ViewController.h"

#include <memory>
#include <optional>
#include <string>

namespace ui {
class ActivityIndicatorView;
class Button;
}

namespace plenwick {

class BankListModel;
class BlueButton;
class CustomTextField;

/// Checks the typed code and sends it with the folio and the bank's account; an accepted code
/// is written into the bank entry the payout-bank rows share, and "OK" returns to the list.
/// The opener sets `folioNumber` and `modelObj` (the row's own entry) before the push.
class UpdateIFSCCodeViewController : public ui::ViewController, public ToastMessage {
public:
    UpdateIFSCCodeViewController();
    ~UpdateIFSCCodeViewController() override;

    // Outlets, into the screen's own view tree.
    ui::Outlet<BlueButton> submitButton { this, "submitButton" };
    ui::Outlet<ui::Button> backButton { this, "backButton" };
    ui::Outlet<CustomTextField> ifscCodeField { this, "ifscCodeField" };
    ui::Outlet<ui::ActivityIndicatorView> submitActivityIndicator { this, "submitActivityIndicator" };

    std::optional<std::string> folioNumber;
    std::shared_ptr<BankListModel> modelObj;

    void viewDidLoad() override;
    void backTapped();
    /// Writes `ifscCode` into the bank entry, then confirms; "OK" pops the screen.
    void showSuccessAlert(std::string const& ifscCode);

    rx::DisposeBag disposeBag;

private:
    void dataBinding();
};

}
