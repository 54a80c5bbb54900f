// FolioDetailsViewController.h - one folio's details and the way to its lists and changes.
#pragma once

#include "app/Helper/Reply.h"
#include "app/Helper/ToastMessage.h"
#include "app/Modules/Profile/View/KYCUpdate.h"
#include "platform/rx/DisposeBag.h"
#include "platform/rx/Observable.h"
#include "platform/ui/Outlet.h"
#include "platform/ui/ViewController.h"

#include <memory>
#include <optional>
#include <string>

namespace ui {
class Label;
class LayoutConstraint;
}

namespace plenwick {

class FolioDetailViewModel;

/// Asks for the folio's details (under the overlay), its KYC flag and its FATCA status at once,
/// and refreshes its labels at each reply, in whatever order they come. A minor's folio shows
/// the guardian's block. The opener sets `folioNumber` (none is asked for as "").
class FolioDetailsViewController : public ui::ViewController, public KYCUpdate, public ToastMessage {
public:
    /// Down to its last line (the Aadhaar status at 208…230) and 8 points more: a taller block
    /// left a blank band at the page's end.
    static constexpr double guardianBlockHeight = 238;

    FolioDetailsViewController();
    ~FolioDetailsViewController() override;

    // Outlets, into the screen's own view tree.
    ui::Outlet<ui::Label> holdingModeLabel { this, "holdingModeLabel" };
    ui::Outlet<ui::Label> taxStatusLabel { this, "taxStatusLabel" };
    ui::Outlet<ui::Label> kycStatusLabel { this, "kycStatusLabel" };
    ui::Outlet<ui::Label> fatcaLabel { this, "fatcaLabel" };
    ui::Outlet<ui::Label> emailLabel { this, "emailLabel" };
    ui::Outlet<ui::Label> mobileLabel { this, "mobileLabel" };
    ui::Outlet<ui::Label> folioNumberLabel { this, "folioNumberLabel" };
    ui::Outlet<ui::Label> aadharStatusLabel { this, "aadharStatusLabel" };
    ui::Outlet<ui::View> guardianDetailsView { this, "guardianDetailsView" };
    ui::Outlet<ui::Label> guardianName { this, "guardianName" };
    ui::Outlet<ui::Label> guardianPan { this, "guardianPan" };
    ui::Outlet<ui::Label> guardianRelationship { this, "guardianRelationship" };
    ui::Outlet<ui::Label> guardianDOB { this, "guardianDOB" };
    ui::Outlet<ui::Label> guardianKYCStatus { this, "guardianKYCStatus" };
    ui::Outlet<ui::LayoutConstraint> guardianHeightConstraint { this, "guardianHeightConstraint" };
    ui::Outlet<ui::Label> guardianAadhaarStatus { this, "guardianAadhaarStatus" };

    std::shared_ptr<FolioDetailViewModel> viewModel;
    rx::DisposeBag disposeBag;
    std::optional<std::string> folioNumber;

    void viewDidLoad() override;
    /// Shows the view model's values; the guardian's only when the folio has one.
    void updateView();
    void backTapped();
    void fatcaInfoAction();
    void editContactDetailsTapped();
    /// Nothing without a folio number.
    void updateKYC();
    void nomineeDetails();
    void payoutBankDetails();
    void rudAction();
    void otmDetails();
    void jointHolders();

    /// Asks for the KYC flag again.
    void kycUpdatedSuccessfully() override;

private:
    void folioDetails();
    void folioKycDetails();
    void folioFatcaDetails();
    /// A lookup without the overlay: its reply refreshes the labels or shows its refusal.
    void refreshOn(rx::Observable<StatusReply> const& lookup);
    void showGuardianBlock(bool shown);
    /// Opens the sub-list that `hand` fills, or toasts `emptyMessage` when the list `isEmpty`.
    template<class Hand>
    void openList(bool isEmpty, char const* emptyMessage, Hand hand);
};

}
