// NEFTPaymentViewController.h - a purchase paid by an NEFT or RTGS transfer made outside the app.
#pragma once

#include "app/Modules/InitiateTransaction/Purchase/View/TransferPaymentViewController.h"

namespace plenwick {

class NEFTPaymentViewModel;
struct PurchaseRequestModel;

/// Seven transfer fields, the declaration and Proceed, which approves the purchase and opens
/// the success screen.
class NEFTPaymentViewController : public TransferPaymentViewController {
public:
    NEFTPaymentViewController();
    ~NEFTPaymentViewController() override;

    CustomTextField* bankNameField = nullptr;
    CustomTextField* branchNameField = nullptr;
    CustomTextField* accountNumberField = nullptr;
    CustomTextField* verifyAccNoField = nullptr;
    CustomTextField* ifscCodeField = nullptr;
    CustomTextField* utrNoField = nullptr;
    CustomTextField* verifyUTRNoField = nullptr;
    std::shared_ptr<NEFTPaymentViewModel> viewModel;

    void initViewModel(PurchaseRequestModel const& model);

protected:
    TransferPaymentViewModel* transferViewModel() const override;
    std::vector<CustomTextField*> nameFields() const override;
    void bindFields() override;
};

}
