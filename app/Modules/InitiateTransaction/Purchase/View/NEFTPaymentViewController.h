// NEFTPaymentViewController.h - a purchase paid by an NEFT or RTGS transfer made outside the app.
#pragma once

#include "app/Modules/InitiateTransaction/Purchase/View/TransferPaymentViewController.h"
#include "app/Modules/InitiateTransaction/Purchase/ViewModel/NEFTPaymentViewModel.h"

namespace plenwick {

/// Seven transfer fields, the declaration and Proceed, which approves the purchase and opens
/// the success screen.
class NEFTPaymentViewController : public TransferPaymentScreen<NEFTPaymentViewModel> {
public:
    CustomTextField *bankNameField = nullptr, *branchNameField = nullptr;
    CustomTextField *accountNumberField = nullptr, *verifyAccNoField = nullptr, *ifscCodeField = nullptr;
    CustomTextField *utrNoField = nullptr, *verifyUTRNoField = nullptr;

protected:
    std::vector<CustomTextField*> fields() const override
    {
        return { bankNameField, branchNameField, accountNumberField, verifyAccNoField, ifscCodeField, utrNoField, verifyUTRNoField };
    }
};

}
