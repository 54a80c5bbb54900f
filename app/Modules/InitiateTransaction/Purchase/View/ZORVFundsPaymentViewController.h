// ZORVFundsPaymentViewController.h - a purchase paid by a fund transfer through the group's own bank.
#pragma once

#include "app/Modules/InitiateTransaction/Purchase/View/TransferPaymentViewController.h"
#include "app/Modules/InitiateTransaction/Purchase/ViewModel/ZORVFundsPaymentViewModel.h"

namespace plenwick {

/// Seven transfer fields, the declaration and Proceed, which approves the purchase and opens
/// the success screen.
class ZORVFundsPaymentViewController : public TransferPaymentScreen<ZORVFundsPaymentViewModel> {
public:
    CustomTextField *schemeAccNoField = nullptr, *investorAccNoField = nullptr, *cnfInvestorAccNoField = nullptr;
    CustomTextField *bankReferenceNoField = nullptr, *cnfBankReferenceNoField = nullptr;
    CustomTextField *accHolderNameField = nullptr, *bankBranchNameField = nullptr;

protected:
    std::vector<CustomTextField*> fields() const override
    {
        return { schemeAccNoField, investorAccNoField, cnfInvestorAccNoField, bankReferenceNoField, cnfBankReferenceNoField,
            accHolderNameField, bankBranchNameField };
    }
};

}
