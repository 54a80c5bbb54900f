// TransferPaymentViewController.h - a purchase paid by a transfer made outside the app: the
// form's fields and their warnings, the declaration, Proceed, the approval's outcome and the way back.
#pragma once

#include "app/Helper/ToastMessage.h"
#include "platform/rx/DisposeBag.h"
#include "platform/ui/Outlet.h"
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
struct PurchaseRequestModel;
struct TransferForm;

/// The opener sets the derived screen's view model (initViewModel) before pushing it.
class TransferPaymentViewController : public ui::ViewController, public ui::TextFieldDelegate, public ToastMessage {
public:
    ~TransferPaymentViewController() override;

    ui::Outlet<BluishTextButton> proceedButton { this, "proceedButton" };
    ui::Outlet<ui::Button> checkButton { this, "checkButton" };
    /// Where the approval goes; the tests put a fake here.
    std::shared_ptr<MakePurchaseTransactionAPI> API;

    void viewDidLoad() override;
    void declarationButtonChecked();
    void backAction();
    void cancelAction();
    void cancel();
    void successView(std::optional<std::string> const& transactionId);

    /// The form's name fields take letters, marks and single typed blanks only.
    bool shouldChangeCharactersIn(ui::TextField& textField, ui::Range range, std::string const& replacementString) override;

    rx::DisposeBag disposeBag;

protected:
    explicit TransferPaymentViewController(TransferForm const& form);

    /// The derived screen's view model; none until initViewModel.
    virtual TransferPaymentViewModel* transferViewModel() const = 0;
    /// The derived screen's fields, in the form's order.
    virtual std::vector<CustomTextField*> fields() const = 0;

private:
    /// Binds the fields into the view model and its results to the fields' warnings.
    void bindFields();
    void subscribeProperties();
    void setProceedEnabled(bool enabled);
    bool isNameField(ui::TextField const& textField) const;

    TransferForm const& form_;
};

/// A transfer screen over its view model `ViewModel`, which names the form.
template<class ViewModel>
class TransferPaymentScreen : public TransferPaymentViewController {
public:
    std::shared_ptr<ViewModel> viewModel;

    void initViewModel(PurchaseRequestModel const& model) { viewModel = std::make_shared<ViewModel>(model); }

protected:
    TransferPaymentScreen() : TransferPaymentViewController(ViewModel::form()) { }

    TransferPaymentViewModel* transferViewModel() const override { return viewModel.get(); }
};

}
