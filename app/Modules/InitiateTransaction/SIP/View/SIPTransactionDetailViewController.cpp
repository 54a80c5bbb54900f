/*
 * Fills a confirmation page from a SIP request and the reply stored in it. setSIPRequestModel
 * stores the request, and viewWillAppear copies it into the labels through setUpView, which ends
 * by sizing the list and the scroll area in fitRows. Missing parts of the request become blank
 * rows, so the page can appear even with an empty request.
 */
#include "app/Modules/InitiateTransaction/SIP/View/SIPTransactionDetailViewController.h"

#include "app/CustomViews/DarkContentLabel.h"
#include "app/Helper/Enums/FrequencyType.h"
#include "app/Modules/InitiateTransaction/Common/ViewModel/TargetSchemeCellViewModel.h"
#include "app/Modules/InitiateTransaction/SIP/ViewModel/SipTransferOptionCellViewModel.h"
#include "app/Shell/CancelAction.h"
#include "platform/json/Dict.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/StackView.h"

#include <algorithm>
#include <cctype>

namespace plenwick {

// Starts from an empty request, so that setUpView has something to read before setSIPRequestModel
// is called.
SIPTransactionDetailViewController::SIPTransactionDetailViewController()
    : transactionDetailVM { SipRequestModel::fromDict(Dict::object()).value_or(SipRequestModel {}) }
{
}

SIPTransactionDetailViewController::~SIPTransactionDetailViewController() = default;

// Only stores the request: a page already on screen shows it at its next appearance or when
// setUpView is called.
void SIPTransactionDetailViewController::setSIPRequestModel(SipRequestModel const& sipRequestModel)
{
    transactionDetailVM = SIPTransactionDetailViewModel { sipRequestModel };
}

void SIPTransactionDetailViewController::viewWillAppear(bool animated)
{
    ui::ViewController::viewWillAppear(animated);
    setUpView();
}

void SIPTransactionDetailViewController::setUpView()
{
    auto const& request = transactionDetailVM.sipRequestModel;
    auto const& reply = request.responseModel;
    auto set = [](DarkContentLabel* label, std::optional<std::string> const& text) {
        if (label)
            label->setText(text.value_or(""));
    };
    auto upper = request.investorNameBasedOnFolio.value_or("");
    // The cast to unsigned char matters: toupper is undefined for negative values, which the bytes
    // of a non-ASCII name can be where char is signed.
    std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    // Empty models stand in for missing ones, so the rows below need no checks of their own.
    auto scheme = request.schemeModel.value_or(TargetSchemeModel {});
    TargetSchemeCellViewModel schemeRow { scheme };
    auto instalments = request.transferOptionModel.value_or(SipTransferOptionModel {});
    auto payment = request.paymentInfoModel.value_or(PaymentInfoModel {});
    set(investorNameLabel, transactionDetailVM.investorNameWith());
    set(investorName, upper);
    set(transactionNumber, reply ? reply->trxnNo : std::nullopt);
    set(srnNumber, reply ? reply->srnNo : std::nullopt);
    set(folioNumber, request.folioId);
    set(initiatedDate, reply ? reply->transactionInitiateDate : std::nullopt);
    set(schemeName, scheme.schemeName);
    set(investmentOption, scheme.investmentOption);
    set(dividendOption, schemeRow.dividendOptionText());
    // Settled before fitRows measures the list, because a hidden row should add no height.
    dividendStackView->setHidden(!schemeRow.isDividend());
    set(installmentAmount, SipTransferOptionCellViewModel { instalments }.amount());
    set(frequency, std::string(frequencyName(instalments.frequency ? std::optional<std::string_view>(*instalments.frequency) : std::nullopt)));
    set(startDate, instalments.startDate);
    set(endDate, instalments.endDate);
    set(bankName, payment.bankName);
    set(accountNumber, payment.accountNumber);
    // Comes last, since the height depends on the texts and on the dividend row set above.
    fitRows();
}

void SIPTransactionDetailViewController::fitRows()
{
    if (!detailStackView || !scrollView)
        return;
    // Measured in the fonts the labels' styles give them at their first layout.
    detailStackView->layoutIfNeeded();
    auto list = detailStackView->frame();
    // The height is taken after the first layout, and the second layout below places the rows in
    // the new frame.
    list.size.height = detailStackView->intrinsicContentSize().height;
    detailStackView->setFrame(list);
    detailStackView->layoutIfNeeded();
    // The page ends 24 points under the list: a list whose foot is at 640 gives a content height
    // of 664.
    scrollView->setContentSize({ scrollView->bounds().width(), list.maxY() + 24 });
}

void SIPTransactionDetailViewController::okAction()
{
    leaveFlow(*this);
}

}
