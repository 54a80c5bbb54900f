// TransferPaymentViewController.h - what the two payments by a transfer made outside the app
// share: the declaration, Proceed, the approval's outcome, the way back and the name fields.
#pragma once

#include "app/Helper/ToastMessage.h"
#include "platform/rx/DisposeBag.h"
#include "platform/ui/TextField.h"
#include "platform/ui/ViewController.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ui {
class Button;
}

namespace plenwick {

class BluishTextButton;
class CustomTextField;
class MakePurchaseTransactionAPI;
class TransferPaymentViewModel;

/// The opener sets the derived screen's view model (initViewModel) before pushing it.
class TransferPaymentViewController : public ui::ViewController, public ui::TextFieldDelegate, public ToastMessage {
public:
    ~TransferPaymentViewController() override;

    BluishTextButton* proceedButton = nullptr;
    ui::Button* checkButton = nullptr;
    /// Where the approval goes; the tests put a fake here.
    std::shared_ptr<MakePurchaseTransactionAPI> API;

    void viewDidLoad() override;
    void declarationButtonChecked();
    void backAction();
    void cancelAction();
    void cancel();
    void successView(std::optional<std::string> const& transactionId);

    /// The name fields take letters, marks and single typed blanks only.
    bool shouldChangeCharactersIn(ui::TextField& textField, ui::Range range, std::string const& replacementString) override;

    rx::DisposeBag disposeBag;

protected:
    TransferPaymentViewController();

    /// The derived screen's view model; none until initViewModel.
    virtual TransferPaymentViewModel* transferViewModel() const = 0;
    virtual std::vector<CustomTextField*> nameFields() const = 0;
    /// Binds the fields into the view model and its results to the fields' warnings.
    virtual void bindFields() = 0;

private:
    void subscribeProperties();
    void setProceedEnabled(bool enabled);
};

}
