// ZORVFundsPaymentViewController.h - a purchase paid by a fund transfer through the group's own bank.
#pragma once

#include "app/Modules/InitiateTransaction/Purchase/View/TransferPaymentViewController.h"
#include "app/Modules/InitiateTransaction/Purchase/ViewModel/ZORVFundsPaymentViewModel.h"
#include "platform/ui/Outlet.h"

namespace plenwick {

/// Seven transfer fields, the declaration and Proceed, which approves the purchase and opens
/// the success screen.
class ZORVFundsPaymentViewController : public TransferPaymentScreen<ZORVFundsPaymentViewModel> {
public:
    ui::Outlet<CustomTextField> schemeAccNoField { this, "schemeAccNoField" };
    ui::Outlet<CustomTextField> investorAccNoField { this, "investorAccNoField" };
    ui::Outlet<CustomTextField> cnfInvestorAccNoField { this, "cnfInvestorAccNoField" };
    ui::Outlet<CustomTextField> bankReferenceNoField { this, "bankReferenceNoField" };
    ui::Outlet<CustomTextField> cnfBankReferenceNoField { this, "cnfBankReferenceNoField" };
    ui::Outlet<CustomTextField> accHolderNameField { this, "accHolderNameField" };
    ui::Outlet<CustomTextField> bankBranchNameField { this, "bankBranchNameField" };

protected:
    std::vector<CustomTextField*> fields() const override
    {
        return { schemeAccNoField, investorAccNoField, cnfInvestorAccNoField, bankReferenceNoField, cnfBankReferenceNoField,
            accHolderNameField, bankBranchNameField };
    }
};

}
