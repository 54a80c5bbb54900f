// SIPTransactionDetailViewController.h - the confirmation of an approved SIP (any mode but
// e-mandate).
#pragma once

#include "app/Modules/InitiateTransaction/SIP/ViewModel/SIPTransactionDetailViewModel.h"
#include "platform/ui/Outlet.h"
#include "platform/ui/ViewController.h"

namespace ui {
class ScrollView;
class StackView;
}

namespace plenwick {

class DarkContentLabel;

/// Filled from its request on every appearance; OK leaves the flow.
class SIPTransactionDetailViewController : public ui::ViewController {
public:
    SIPTransactionDetailViewController();
    ~SIPTransactionDetailViewController() override;

    ui::Outlet<DarkContentLabel> investorNameLabel { this, "investorNameLabel" };
    ui::Outlet<DarkContentLabel> investorName { this, "investorName" };
    ui::Outlet<DarkContentLabel> folioNumber { this, "folioNumber" };
    ui::Outlet<DarkContentLabel> transactionType { this, "transactionType" };
    ui::Outlet<DarkContentLabel> paymentMode { this, "paymentMode" };
    ui::Outlet<DarkContentLabel> srnNumber { this, "srnNumber" };
    ui::Outlet<DarkContentLabel> transactionNumber { this, "transactionNumber" };
    ui::Outlet<DarkContentLabel> schemeName { this, "schemeName" };
    ui::Outlet<DarkContentLabel> investmentOption { this, "investmentOption" };
    ui::Outlet<DarkContentLabel> dividendOption { this, "dividendOption" };
    ui::Outlet<DarkContentLabel> installmentAmount { this, "installmentAmount" };
    ui::Outlet<DarkContentLabel> frequency { this, "frequency" };
    ui::Outlet<DarkContentLabel> initiatedDate { this, "initiatedDate" };
    ui::Outlet<DarkContentLabel> startDate { this, "startDate" };
    ui::Outlet<DarkContentLabel> endDate { this, "endDate" };
    ui::Outlet<DarkContentLabel> bankName { this, "bankName" };
    ui::Outlet<DarkContentLabel> accountNumber { this, "accountNumber" };
    ui::Outlet<ui::StackView> dividendStackView { this, "dividendStackView" };
    ui::Outlet<ui::ScrollView> scrollView { this, "scrollView" };
    ui::Outlet<ui::StackView> detailStackView { this, "detailStackView" };
    SIPTransactionDetailViewModel transactionDetailVM;

    void setSIPRequestModel(SipRequestModel const& sipRequestModel);
    void okAction();
    void setUpView();
    /// The list as high as its shown rows (a value of two lines makes its row taller), and the
    /// page ending under them.
    void fitRows();

    void viewWillAppear(bool animated) override;
};

}
