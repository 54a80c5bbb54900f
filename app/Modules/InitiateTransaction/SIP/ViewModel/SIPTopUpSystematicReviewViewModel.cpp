/*
 * Gathers the plan, the top-up form and the mandate, held as three shared view models, into the
 * review's texts and the approval request. The row texts come from what was typed in the form,
 * while createParameter takes the top-up figures from the form's parsed detail. Nothing is cached:
 * each call reads the view models anew, so later edits show up in both. An absent view model is
 * tolerated and leaves its part blank or out of the body.
 */
#include "app/Modules/InitiateTransaction/SIP/ViewModel/SIPTopUpSystematicReviewViewModel.h"

#include "app/Helper/Extension/DateFormatter.h"
#include "app/Helper/Extension/DoubleText.h"
#include "app/Helper/RandomIdentifier.h"
#include "app/Modules/InitiateTransaction/SIP/DataController/SIPDataController.h"
#include "app/Modules/InitiateTransaction/SIP/ViewModel/OTMSIPTopUpViewModel.h"
#include "app/Modules/InitiateTransaction/SIP/ViewModel/SIPTopUpViewModel.h"
#include "app/Modules/InitiateTransaction/SIP/ViewModel/SystematicCornerSIPViewModel.h"
#include "platform/json/Dict.h"

#include <cstdlib>

namespace plenwick {

// The approval key is made once here, so repeated approvals from the same view model carry the
// same key.
SIPTopUpSystematicReviewViewModel::SIPTopUpSystematicReviewViewModel(std::shared_ptr<SystematicCornerSIPViewModel> scViewModel,
    std::shared_ptr<SIPTopUpViewModel> sipTopUpViewModel, std::shared_ptr<OTMSIPTopUpViewModel> otmViewModel)
    : systematicCornerSIPViewModel(std::move(scViewModel))
    , sipTopUpViewModel(std::move(sipTopUpViewModel))
    , otmViewModel(std::move(otmViewModel))
    , approvalKey(makeRandomIdentifier())
{
}

std::pair<std::string, std::string> SIPTopUpSystematicReviewViewModel::amountAndPercentageText() const
{
    if (!sipTopUpViewModel)
        return { "SIP TopUp Amount", "" };
    // Any typed text counts, even "0", which is shown as the percentage.
    auto const& percentage = sipTopUpViewModel->percentage();
    if (percentage && !percentage->empty())
        return { "SIP TopUp Percentage", *percentage };
    return { "SIP TopUp Amount", sipTopUpViewModel->sipAmount() };
}

std::pair<std::string, std::string> SIPTopUpSystematicReviewViewModel::capAmountAndCapDateText() const
{
    if (!sipTopUpViewModel)
        return { "SIP TopUp Cap Date", "" };
    // A typed cap amount takes precedence over a cap date; the date is looked at only when that
    // text is empty.
    if (!sipTopUpViewModel->sipCapAmount().empty())
        return { "SIP TopUp Cap Amount", sipTopUpViewModel->sipCapAmount() };
    std::string value;
    if (auto const& cap = sipTopUpViewModel->capMonthYear()) {
        // A date that does not read leaves the value empty, but the row keeps its label.
        if (auto date = DateFormatter("dd-MMM-yyyy").dateFrom(*cap))
            value = DateFormatter("MMM-yyyy").stringFrom(*date);
    }
    return { "SIP TopUp Cap Date", value };
}

rx::Observable<SipApproveReply> SIPTopUpSystematicReviewViewModel::exstingTopUpSIPTransaction(
    std::shared_ptr<SIPDataController> const& API) const
{
    // The body is built when this method is called, not when the result is subscribed to. Success
    // and message pass through; the reply's third member is replaced by nothing.
    return API->exstingTopUpSIPTransaction(createParameter(), approvalKey).map([](SipApproveReply const& reply) {
        return SipApproveReply { reply.success, reply.message, std::nullopt };
    });
}

Dict SIPTopUpSystematicReviewViewModel::createParameter() const
{
    Dict body { { "uuid", "" } };
    // Two tests follow because either can be missing: the view model, or the plan inside it.
    auto const* plan = systematicCornerSIPViewModel ? &systematicCornerSIPViewModel->scListTableCellViewModel() : nullptr;
    if (plan && *plan) {
        auto const& record = (*plan)->modelObj;
        // Folds a missing record and a missing field into one absent value, which the lines below
        // send as "".
        auto text = [&record](std::optional<std::string> SCModel::*field) {
            return record ? (*record).*field : std::nullopt;
        };
        body["transactionId"] = text(&SCModel::transactionId).value_or("");
        body["folioNumber"] = text(&SCModel::folioNumber).value_or("");
        body["schemeCode"] = text(&SCModel::schemeCode).value_or("");
        body["toDate"] = text(&SCModel::endDate).value_or("");
        // Unlike the texts above, an absent amount leaves its key out, so it cannot be mistaken
        // for 0.
        if (record && record->amount)
            body["amount"] = *record->amount;
    }
    if (systematicCornerSIPViewModel && systematicCornerSIPViewModel->frequencyType)
        body["frequency"] = std::string(rawValue(*systematicCornerSIPViewModel->frequencyType));
    // The frequency goes out whenever there is a form; the figures need a parsed detail, and each
    // absent one leaves its key out. A percentage of 10.1 is sent as 10.1, where plain widening
    // from single precision would give about 10.10000038.
    if (sipTopUpViewModel) {
        body["topupFrequency"] = std::string(rawValue(sipTopUpViewModel->frequencyType()));
        if (auto const& detail = sipTopUpViewModel->sipTopUpDetail()) {
            if (detail->amount)
                body["topupAmount"] = *detail->amount;
            if (detail->capAmount)
                body["topupCapAmount"] = *detail->capAmount;
            // Single precision: its shortest decimal, not the widened double's digits.
            if (detail->percentage)
                body["topupPercentage"] = std::strtod(floatText(*detail->percentage).c_str(), nullptr);
            if (detail->capMonthYear)
                body["topupCapMonthYear"] = *detail->capMonthYear;
        }
    }
    // The payment option is fixed here rather than read from the payment part, and this block is
    // sent even without a mandate view model.
    Dict bank { { "paymentOption", "OTM" } };
    if (otmViewModel) {
        auto const& payment = otmViewModel->paymentInfoModel;
        // Leaves out absent values only; an empty text, such as updateBankInfo stores for a
        // missing payout id, is still sent.
        auto put = [&bank](char const* key, std::optional<std::string> const& value) {
            if (value)
                bank[key] = *value;
        };
        put("accType", payment.accountType);
        put("accNumber", payment.accountNumber);
        put("bankName", payment.bankName);
        put("ifscCode", payment.ifscCode);
        put("branchName", payment.bankBranch);
        put("payoutId", payment.payoutId);
    }
    body["bankDetailsForECS"] = bank;
    return body;
}

}
