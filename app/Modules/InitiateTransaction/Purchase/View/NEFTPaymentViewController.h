// NEFTPaymentViewController.h - a purchase paid by an NEFT or RTGS transfer made outside the app.
#pragma once

#include "app/Modules/InitiateTransaction/Purchase/View/TransferPaymentViewController.h"
#include "app/Modules/InitiateTransaction/Purchase/ViewModel/NEFTPaymentViewModel.h"
#include "platform/ui/Outlet.h"

namespace plenwick {

/// Seven transfer fields, the declaration and Proceed, which approves the purchase and opens
/// the success screen.
class NEFTPaymentViewController : public TransferPaymentScreen<NEFTPaymentViewModel> {
public:
    ui::Outlet<CustomTextField> bankNameField { this, "bankNameField" };
    ui::Outlet<CustomTextField> branchNameField { this, "branchNameField" };
    ui::Outlet<CustomTextField> accountNumberField { this, "accountNumberField" };
    ui::Outlet<CustomTextField> verifyAccNoField { this, "verifyAccNoField" };
    ui::Outlet<CustomTextField> ifscCodeField { this, "ifscCodeField" };
    ui::Outlet<CustomTextField> utrNoField { this, "utrNoField" };
    ui::Outlet<CustomTextField> verifyUTRNoField { this, "verifyUTRNoField" };

protected:
    std::vector<CustomTextField*> fields() const override
    {
        return { bankNameField, branchNameField, accountNumberField, verifyAccNoField, ifscCodeField, utrNoField, verifyUTRNoField };
    }
};

}
