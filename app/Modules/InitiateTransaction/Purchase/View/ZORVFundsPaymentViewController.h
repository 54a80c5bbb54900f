// ZORVFundsPaymentViewController.h - a purchase paid by a fund transfer through the group's own bank.
#pragma once

#include "app/Modules/InitiateTransaction/Purchase/View/TransferPaymentViewController.h"

namespace plenwick {

class ZORVFundsPaymentViewModel;
struct PurchaseRequestModel;

/// Seven transfer fields, the declaration and Proceed, which approves the purchase and opens
/// the success screen.
class ZORVFundsPaymentViewController : public TransferPaymentViewController {
public:
    ZORVFundsPaymentViewController();
    ~ZORVFundsPaymentViewController() override;

    CustomTextField* schemeAccNoField = nullptr;
    CustomTextField* investorAccNoField = nullptr;
    CustomTextField* cnfBankReferenceNoField = nullptr;
    CustomTextField* bankReferenceNoField = nullptr;
    CustomTextField* accHolderNameField = nullptr;
    CustomTextField* cnfInvestorAccNoField = nullptr;
    CustomTextField* bankBranchNameField = nullptr;
    std::shared_ptr<ZORVFundsPaymentViewModel> viewModel;

    void initViewModel(PurchaseRequestModel const& model);

protected:
    TransferPaymentViewModel* transferViewModel() const override;
    std::vector<CustomTextField*> nameFields() const override;
    void bindFields() override;
};

}
