// SIPTopUpReviewViewController.h - the top-up of a running SIP before the terms and the approval.
#pragma once

#include "app/Helper/ToastMessage.h"
#include "platform/rx/DisposeBag.h"
#include "platform/ui/ViewController.h"

#include <memory>

namespace plenwick {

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
    SIPTopUpReviewViewController();
    ~SIPTopUpReviewViewController() override;

    DarkContentLabel* folioNumberLabel = nullptr;
    DarkContentLabel* sipAmountLabel = nullptr;
    DarkContentLabel* installmentFrequencyLabel = nullptr;
    DarkContentLabel* sipEndDateLabel = nullptr;
    LightContentLabel* amountOrPercentageLabel = nullptr;
    DarkContentLabel* amountOrPercentageValueLabel = nullptr;
    DarkContentLabel* frequencyValueLabel = nullptr;
    DarkContentLabel* capAmountValueLable = nullptr;
    LightContentLabel* capAmountLabel = nullptr;
    DarkContentLabel* bankNameLabel = nullptr;
    DarkContentLabel* paymentOptionLabel = nullptr;
    std::shared_ptr<SIPTopUpSystematicReviewViewModel> viewModel;
    /// Where the approval goes.
    std::shared_ptr<SIPDataController> API;

    void updateData(std::shared_ptr<SystematicCornerSIPViewModel> scViewModel, std::shared_ptr<SIPTopUpViewModel> sipTopUpViewModel,
        std::shared_ptr<OTMSIPTopUpViewModel> otmViewModel);
    void initialiseView();
    void submitButtonClicked();
    void backButtonClicked();
    void cancelTaped();
    void transactionInitiate();

    void viewDidLoad() override;
    void agreeButtonClicked();

private:
    rx::DisposeBag disposeBag;
};

}
