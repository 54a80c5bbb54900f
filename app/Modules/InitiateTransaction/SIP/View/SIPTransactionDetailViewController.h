// SIPTransactionDetailViewController.h - the confirmation of an approved SIP (any mode but
// e-mandate).
#pragma once

#include "app/Modules/InitiateTransaction/SIP/ViewModel/SIPTransactionDetailViewModel.h"
#include "platform/ui/ViewController.h"

namespace ui {
class StackView;
}

namespace plenwick {

class DarkContentLabel;

/// Filled from its request on every appearance; OK leaves the flow.
class SIPTransactionDetailViewController : public ui::ViewController {
public:
    SIPTransactionDetailViewController();
    ~SIPTransactionDetailViewController() override;

    DarkContentLabel* investorNameLabel = nullptr;
    DarkContentLabel* investorName = nullptr;
    DarkContentLabel* folioNumber = nullptr;
    DarkContentLabel* transactionType = nullptr;
    DarkContentLabel* paymentMode = nullptr;
    DarkContentLabel* srnNumber = nullptr;
    DarkContentLabel* transactionNumber = nullptr;
    DarkContentLabel* schemeName = nullptr;
    DarkContentLabel* investmentOption = nullptr;
    DarkContentLabel* dividendOption = nullptr;
    DarkContentLabel* installmentAmount = nullptr;
    DarkContentLabel* frequency = nullptr;
    DarkContentLabel* initiatedDate = nullptr;
    DarkContentLabel* startDate = nullptr;
    DarkContentLabel* endDate = nullptr;
    DarkContentLabel* bankName = nullptr;
    DarkContentLabel* accountNumber = nullptr;
    ui::StackView* dividendStackView = nullptr;
    SIPTransactionDetailViewModel transactionDetailVM;

    void setSIPRequestModel(SipRequestModel const& sipRequestModel);
    void okAction();
    void setUpView();

    void viewWillAppear(bool animated) override;
};

}
