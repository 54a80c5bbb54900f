// The "SIP" storyboard's top-up of a running SIP: the form screen and its review.
#include "app/Storyboards/Storyboards.h"

#include "app/CustomViews/BluishTextButton.h"
#include "app/CustomViews/CustomTextField.h"
#include "app/CustomViews/DarkContentLabel.h"
#include "app/CustomViews/LightContentLabel.h"
#include "app/CustomViews/NavHeaderView.h"
#include "app/CustomViews/NavTitleLabel.h"
#include "app/Modules/InitiateTransaction/SIP/View/SIPTopUpReviewViewController.h"
#include "app/Modules/InitiateTransaction/SIP/View/SystematicSIPTopUpViewController.h"
#include "platform/ui/Button.h"
#include "platform/ui/SceneBuilder.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/StackView.h"
#include "platform/ui/Storyboard.h"

#include <functional>

namespace plenwick {

namespace {

/// The blue bar with a title, Back on the left and Cancel on the right.
void header(ui::SceneBuilder& b, std::string const& title, std::function<void()> back, std::function<void()> cancel)
{
    b.root().setBackgroundColor(ui::Color::white());
    auto* bar = b.add<NavHeaderView>("headerView", { 0, 0, 375, 88 });
    auto* heading = b.add<NavTitleLabel>("titleLabel", { 88, 44, 199, 44 }, bar);
    heading->setText(title);
    heading->setTextAlignment(ui::TextAlignment::Center);
    auto button = [&b, bar](std::string name, std::string text, ui::Rect frame, std::function<void()> action) {
        auto* made = b.add<ui::Button>(std::move(name), frame, bar);
        made->setTitle(std::move(text), ui::ControlState::Normal);
        made->setTitleColor(ui::Color::white(), ui::ControlState::Normal);
        made->addTarget(ui::ControlEvent::TouchUpInside, std::move(action));
    };
    button("backButton", "Back", { 8, 44, 72, 44 }, std::move(back));
    button("cancelButton", "Cancel", { 295, 44, 72, 44 }, std::move(cancel));
}

template<class Value = DarkContentLabel>
Value* row(ui::SceneBuilder& b, ui::StackView* list, std::string const& name, std::string const& title,
    LightContentLabel** captionOut = nullptr)
{
    auto* line = b.add<ui::StackView>(name + "Row", { 0, 0, 327, 40 }, list);
    line->setDistribution(ui::StackViewDistribution::FillEqually);
    auto* caption = b.add<LightContentLabel>(name + "Caption", { 0, 0, 160, 40 }, line);
    caption->setText(title);
    caption->setNumberOfLines(2);
    line->addArrangedSubview(caption->shared_from_this());
    auto* value = b.add<Value>(name, { 167, 0, 160, 40 }, line);
    value->setNumberOfLines(2);
    line->addArrangedSubview(value->shared_from_this());
    list->addArrangedSubview(line->shared_from_this());
    if (captionOut)
        *captionOut = caption;
    return value;
}

void layoutTopUp(SystematicSIPTopUpViewController& vc, ui::SceneBuilder& b)
{
    header(b, "SIP TopUp", [&vc] { vc.backButtonClicked(); }, [&vc] { vc.cancelTaped(); });
    auto* scroll = b.add<ui::ScrollView>("scrollView", { 0, 88, 375, 635 });
    vc.sipTopUpContainerView = b.add<ui::View>("sipTopUpContainerView", { 0, 0, 375, 750 }, scroll);
    auto* bankSection = b.add<ui::View>("bankSectionView", { 0, 750, 375, 260 }, scroll);
    auto* bankTitle = b.add<DarkContentLabel>("otmTitleLabel", { 24, 8, 327, 30 }, bankSection);
    bankTitle->setText("OTM (One Time Mandate)");
    vc.selectBankTextField = b.add<CustomTextField>("selectBankTextField", { 24, 44, 327, 44 }, bankSection);
    vc.selectBankTextField->setPlaceholder("Select Bank");
    vc.accNumberView = b.add<ui::View>("accNumberView", { 24, 96, 327, 40 }, bankSection);
    auto* details = b.add<ui::StackView>("otmView", { 24, 96, 327, 130 }, bankSection);
    details->setAxis(ui::LayoutAxis::Vertical);
    details->setSpacing(2);
    vc.otmView = details;
    auto light = [&b, details](std::string const& name, std::string const& title) {
        return row<LightContentLabel>(b, details, name, title);
    };
    vc.otmAmountLabel = light("otmAmountLabel", "Max Amount");
    vc.otmNumberLabel = light("otmNumberLabel", "UMRN");
    vc.otmExpDateLabel = light("otmExpDateLabel", "Expiry Date");
    scroll->setContentSize({ 375, 1010 });
    vc.submitButton = b.add<BluishTextButton>("submitButton", { 0, 723, 375, 89 });
    vc.submitButton->setTitle("Submit", ui::ControlState::Normal);
    vc.submitButton->addTarget(ui::ControlEvent::TouchUpInside, [&vc] { vc.submitButtonClicked(); });
}

void layoutTopUpReview(SIPTopUpReviewViewController& vc, ui::SceneBuilder& b)
{
    header(b, "Review", [&vc] { vc.backButtonClicked(); }, [&vc] { vc.cancelTaped(); });
    auto* list = b.add<ui::StackView>("detailStackView", { 24, 100, 327, 520 });
    list->setAxis(ui::LayoutAxis::Vertical);
    list->setSpacing(4);
    vc.folioNumberLabel = row(b, list, "folioNumberLabel", "Folio Number");
    vc.sipAmountLabel = row(b, list, "sipAmountLabel", "SIP Amount");
    vc.installmentFrequencyLabel = row(b, list, "installmentFrequencyLabel", "Instalment Frequency");
    vc.sipEndDateLabel = row(b, list, "sipEndDateLabel", "SIP End Date");
    vc.amountOrPercentageValueLabel = row(b, list, "amountOrPercentageValueLabel", "", &vc.amountOrPercentageLabel);
    vc.frequencyValueLabel = row(b, list, "frequencyValueLabel", "SIP TopUp Frequency");
    vc.capAmountValueLable = row(b, list, "capAmountValueLable", "", &vc.capAmountLabel);
    vc.bankNameLabel = row(b, list, "bankNameLabel", "Bank");
    vc.paymentOptionLabel = row(b, list, "paymentOptionLabel", "Payment Option");
    vc.paymentOptionLabel->setText("OTM(One Time Mandate)");
    auto* submit = b.add<BluishTextButton>("submitButton", { 0, 723, 375, 89 });
    submit->setTitle("Submit", ui::ControlState::Normal);
    submit->addTarget(ui::ControlEvent::TouchUpInside, [&vc] { vc.submitButtonClicked(); });
}

}

void registerSIPTopUpScenes(ui::Storyboard& board)
{
    board.scene<SystematicSIPTopUpViewController>("SystematicSIPTopUpViewController", layoutTopUp);
    board.scene<SIPTopUpReviewViewController>("SIPTopUpReviewViewController", layoutTopUpReview);
    registerSystematicSIPTopUpScreen();
}

}
