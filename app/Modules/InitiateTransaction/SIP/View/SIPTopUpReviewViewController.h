// SIPTopUpReviewViewController.h - the top-up of a running SIP before the terms and the approval.
#pragma once

#include "app/Helper/ToastMessage.h"
#include "platform/rx/DisposeBag.h"
#include "platform/ui/Outlet.h"
#include "platform/ui/ViewController.h"

#include <memory>

namespace plenwick {

class BluishTextButton;
class DarkContentLabel;
class LightContentLabel;
class OTMSIPTopUpViewModel;
class SIPDataController;
class SIPTopUpSystematicReviewViewModel;
class SIPTopUpViewModel;
class SystematicCornerSIPViewModel;

/// Filled once on load from the top-up screen's live view models; Submit asks for the general
/// terms, then approves, and ends on the shared success screen.
class SIPTopUpReviewViewController : public ui::ViewController, public ToastMessage {
public:
    // Defined in the .cpp, since make_shared needs the complete SIPDataController and this header
    // only declares it.
    SIPTopUpReviewViewController();
    ~SIPTopUpReviewViewController() override;

    ui::Outlet<DarkContentLabel> folioNumberLabel { this, "folioNumberLabel" };
    ui::Outlet<DarkContentLabel> sipAmountLabel { this, "sipAmountLabel" };
    // How often the running SIP itself is paid, unlike frequencyValueLabel below, which shows how
    // often the top-up applies.
    ui::Outlet<DarkContentLabel> installmentFrequencyLabel { this, "installmentFrequencyLabel" };
    ui::Outlet<DarkContentLabel> sipEndDateLabel { this, "sipEndDateLabel" };
    // Caption and value come as a pair from amountAndPercentageText(), so the two labels have to
    // be set together.
    ui::Outlet<LightContentLabel> amountOrPercentageLabel { this, "amountOrPercentageLabel" };
    ui::Outlet<DarkContentLabel> amountOrPercentageValueLabel { this, "amountOrPercentageValueLabel" };
    ui::Outlet<DarkContentLabel> frequencyValueLabel { this, "frequencyValueLabel" };
    // Paired in the same way with capAmountLabel, through capAmountAndCapDateText().
    ui::Outlet<DarkContentLabel> capAmountValueLable { this, "capAmountValueLable" };
    ui::Outlet<LightContentLabel> capAmountLabel { this, "capAmountLabel" };
    ui::Outlet<DarkContentLabel> bankNameLabel { this, "bankNameLabel" };
    ui::Outlet<DarkContentLabel> paymentOptionLabel { this, "paymentOptionLabel" };
    ui::Outlet<BluishTextButton> submitButton { this, "submitButton" };
    // Null until updateData; initialiseView and transactionInitiate both return at once while it
    // is.
    std::shared_ptr<SIPTopUpSystematicReviewViewModel> viewModel;
    /// Where the approval goes.
    std::shared_ptr<SIPDataController> API;

    void updateData(std::shared_ptr<SystematicCornerSIPViewModel> scViewModel, std::shared_ptr<SIPTopUpViewModel> sipTopUpViewModel,
        std::shared_ptr<OTMSIPTopUpViewModel> otmViewModel);
    // Each call adds another overlay and button binding to the bag, so it is meant to run once per
    // page.
    void initialiseView();
    void submitButtonClicked();
    void backButtonClicked();
    void cancelTaped();
    // Sends the approval straight away; a caller that skips submitButtonClicked also skips the
    // terms.
    void transactionInitiate();

    void viewDidLoad() override;
    void agreeButtonClicked();

private:
    // Holds the bindings and the approval's subscription, and ends them when the controller goes.
    rx::DisposeBag disposeBag;
};

}
