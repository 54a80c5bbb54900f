// The "SIP" storyboard's top-up of a running SIP: the form screen and its review.
#include "app/Storyboards/Storyboards.h"

#include "app/CustomViews/BluishTextButton.h"
#include "app/CustomViews/CustomTextField.h"
#include "app/CustomViews/DarkContentLabel.h"
#include "app/CustomViews/LightContentLabel.h"
#include "app/Modules/InitiateTransaction/SIP/View/SIPTopUpReviewViewController.h"
#include "app/Modules/InitiateTransaction/SIP/View/SystematicSIPTopUpViewController.h"
#include "app/Storyboards/FormSceneParts.h"
#include "app/Storyboards/SceneParts.h"
#include "app/Storyboards/WizardScene.h"
#include "platform/ui/Button.h"
#include "platform/ui/SceneBuilder.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/StackView.h"
#include "platform/ui/Storyboard.h"

namespace plenwick {

namespace {

constexpr double submitHeight = 56;
constexpr double headerBottom = 88;

// Where Submit ends: at the screen's foot, the tab bar hidden while the top-up shows.
double submitBottom(ui::SceneBuilder& b)
{
    return b.root().bounds().height();
}

template<class Value = DarkContentLabel>
Value* topUpRow(ui::SceneBuilder& b, ui::StackView* list, std::string const& name, std::string const& title,
    ui::Outlet<LightContentLabel>* captionOut = nullptr)
{
    return scenes::captionValueRow<Value>(b, list, name, title, 7, nullptr, captionOut);
}

void layoutTopUp(SystematicSIPTopUpViewController& vc, ui::SceneBuilder& b)
{
    backCancelHeader(b, "SIP TopUp", [&vc] { vc.backButtonClicked(); }, [&vc] { vc.cancelTaped(); });
    double width = b.root().bounds().width();
    double submitTop = submitBottom(b) - submitHeight;
    double inner = width - 48;
    auto* scroll = b.add<ui::ScrollView>("scrollView", { 0, headerBottom, width, submitTop - headerBottom });
    vc.scrollView = scroll;
    // The form's place and the mandate below it take the height of the form's shown rows once
    // it lays them out.
    vc.sipTopUpContainerView = b.add<ui::View>("sipTopUpContainerView", { 0, 0, width, 750 }, scroll);
    auto* bankSection = b.add<ui::View>("bankSectionView", { 0, 750, width, 232 }, scroll);
    vc.bankSectionView = bankSection;
    // The title stands at the section's top: the form's end already keeps its last warning's room
    // and a gap.
    auto* bankTitle = b.add<DarkContentLabel>("otmTitleLabel", { 24, 0, inner, 30 }, bankSection);
    bankTitle->setText("OTM (One Time Mandate)");
    // The field's floating caption takes the 12 points above it, under the title.
    vc.selectBankTextField = b.add<CustomTextField>("selectBankTextField", { 24, 48, inner, 44 }, bankSection);
    vc.selectBankTextField->setPlaceholder("Select Bank");
    vc.accNumberView = b.add<ui::View>("accNumberView", { 24, 100, inner, 40 }, bankSection);
    auto* details = b.add<ui::StackView>("otmView", { 24, 100, inner, 124 }, bankSection);
    details->setAxis(ui::LayoutAxis::Vertical);
    details->setDistribution(ui::StackViewDistribution::FillEqually);
    details->setSpacing(2);
    vc.otmView = details;
    auto light = [&b, details](std::string const& name, std::string const& title) {
        return topUpRow<LightContentLabel>(b, details, name, title);
    };
    vc.otmAmountLabel = light("otmAmountLabel", "Max Amount");
    vc.otmNumberLabel = light("otmNumberLabel", "UMRN");
    vc.otmExpDateLabel = light("otmExpDateLabel", "Expiry Date");
    // The screen ends it again under the rows it shows.
    scenes::endContentAtLowestRow(*scroll);
    vc.submitButton = b.add<BluishTextButton>("submitButton", { 0, submitTop, width, submitHeight });
    vc.submitButton->setTitle("Submit", ui::ControlState::Normal);
    vc.submitButton->addTarget(ui::ControlEvent::TouchUpInside, [&vc] { vc.submitButtonClicked(); });
}

void layoutTopUpReview(SIPTopUpReviewViewController& vc, ui::SceneBuilder& b)
{
    backCancelHeader(b, "Review", [&vc] { vc.backButtonClicked(); }, [&vc] { vc.cancelTaped(); });
    double width = b.root().bounds().width();
    double submitTop = submitBottom(b) - submitHeight;
    // Nine rows of two lines: on a small phone they scroll above Submit.
    auto* scroll = b.add<ui::ScrollView>("scrollView", { 0, headerBottom, width, submitTop - headerBottom });
    auto* list = b.add<ui::StackView>("detailStackView", { 24, 12, width - 48, 400 }, scroll);
    list->setAxis(ui::LayoutAxis::Vertical);
    list->setSpacing(4);
    vc.folioNumberLabel = topUpRow(b, list, "folioNumberLabel", "Folio Number");
    vc.sipAmountLabel = topUpRow(b, list, "sipAmountLabel", "SIP Amount");
    vc.installmentFrequencyLabel = topUpRow(b, list, "installmentFrequencyLabel", "Instalment Frequency");
    vc.sipEndDateLabel = topUpRow(b, list, "sipEndDateLabel", "SIP End Date");
    vc.amountOrPercentageValueLabel = topUpRow(b, list, "amountOrPercentageValueLabel", "", &vc.amountOrPercentageLabel);
    vc.frequencyValueLabel = topUpRow(b, list, "frequencyValueLabel", "SIP TopUp Frequency");
    vc.capAmountValueLable = topUpRow(b, list, "capAmountValueLable", "", &vc.capAmountLabel);
    vc.bankNameLabel = topUpRow(b, list, "bankNameLabel", "Bank");
    vc.paymentOptionLabel = topUpRow(b, list, "paymentOptionLabel", "Payment Option");
    vc.paymentOptionLabel->setText("OTM(One Time Mandate)");
    // As tall as its rows, so the page ends under the last one; rows that grow with a long
    // value take the list and the page down with them.
    list->setFrame({ 24, 12, width - 48, list->intrinsicContentSize().height });
    scenes::endContentAtLowestRow(*scroll, 12);
    auto* submit = b.add<BluishTextButton>("submitButton", { 0, submitTop, width, submitHeight });
    submit->setTitle("Submit", ui::ControlState::Normal);
    submit->addTarget(ui::ControlEvent::TouchUpInside, [&vc] { vc.submitButtonClicked(); });
    vc.submitButton = submit;
}

}

void registerSIPTopUpScenes(ui::Storyboard& board)
{
    board.scene<SystematicSIPTopUpViewController>("SystematicSIPTopUpViewController", layoutTopUp);
    board.scene<SIPTopUpReviewViewController>("SIPTopUpReviewViewController", layoutTopUpReview);
    registerSystematicSIPTopUpScreen();
}

}
