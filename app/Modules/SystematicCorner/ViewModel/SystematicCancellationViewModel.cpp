/*
 * Fetches one plan's summary, cancels the plan, and turns the stored summary into the text of its
 * detail rows. Both requests take their body from the same id and type, so these must be set
 * before either call. Neither request stores its reply here: the rows read
 * transactionSummaryModel, which stays empty until the caller fills it. Until then the rows still
 * have titles.
 */
#include "app/Modules/SystematicCorner/ViewModel/SystematicCancellationViewModel.h"

#include "app/Helper/Extension/RoundTo.h"
#include "app/Helper/Extension/WithSeparator.h"
#include "app/Modules/BaseDataController/BaseDataController.h"
#include "platform/json/Dict.h"
#include "platform/rx/Schedulers.h"
#include "platform/store/LocalizationTable.h"

namespace plenwick {

namespace {

Dict body(SystematicCancellationViewModel const& viewModel)
{
    return Dict { { "transactionId", viewModel.transactionId }, { "transactionType", viewModel.transactionType } };
}

/// What a request about a plan without an id yields instead of being sent.
template<class R>
rx::Observable<R> withoutId()
{
    // The failure comes as one ordinary reply on the main scheduler, not as a stream error, so a
    // subscriber handles a plan without an id just as it handles a refused request.
    return rx::just(R { false, genericFailureMessage, std::nullopt }).observeOn(rx::MainScheduler::instance);
}

}

rx::Observable<SystematicSummaryReply> SystematicCancellationViewModel::transactionSummary(SystematicCornerAPI& API) const
{
    if (transactionId.empty())
        return withoutId<SystematicSummaryReply>();
    return API.systematicTransactionSummary(body(*this)).observeOn(rx::MainScheduler::instance);
}

rx::Observable<CancelTransactionReply> SystematicCancellationViewModel::cancelActiveTransactionAPI(SystematicCornerAPI& API) const
{
    if (transactionId.empty())
        return withoutId<CancelTransactionReply>();
    // Only the outcome and the message are passed on; the payload is emptied even on success, so
    // callers must not expect data from a cancellation.
    return API.cancelActiveTransaction(body(*this))
        .map([](CancelTransactionReply const& reply) { return CancelTransactionReply { reply.success, reply.message, std::nullopt }; })
        .observeOn(rx::MainScheduler::instance);
}

// Picks a title and a summary field by row number; the cases must stay in step with numberOfRows,
// which counts rows 0 to 10. With the type "SIP", row 2 is titled "SIP " plus the localised
// "Mode", while row 1 has no type before its title.
std::pair<std::string, std::string> SystematicCancellationViewModel::cellContent(int index) const
{
    auto const& summary = transactionSummaryModel;
    // Takes a pointer to the wanted member, so the check for an absent summary is made once here
    // for the text rows. An absent summary and an absent field both give no value, which ends as
    // "".
    auto text = [&summary](std::optional<std::string> SystematicTransactionSummaryModel::*field) {
        return summary ? (*summary).*field : std::nullopt;
    };
    auto typed = [this](char const* title) { return transactionType + " " + store::localizedString(title); };
    auto plain = [](char const* title) { return store::localizedString(title); };
    std::optional<std::string> detail;
    std::string title;
    switch (index) {
    case 0: title = typed("Registration Number"); detail = text(&SystematicTransactionSummaryModel::sipRegistrationNumber); break;
    case 1: title = plain("Folio Number"); detail = text(&SystematicTransactionSummaryModel::folioNumber); break;
    case 2: title = typed("Mode"); detail = text(&SystematicTransactionSummaryModel::mode); break;
    case 3: title = plain("CAMS Transaction Number"); detail = text(&SystematicTransactionSummaryModel::camsTransactionNumber); break;
    case 4: title = plain("Scheme Name"); detail = text(&SystematicTransactionSummaryModel::schemeName); break;
    case 5: title = typed("From Date"); detail = text(&SystematicTransactionSummaryModel::fromDate); break;
    case 6: title = typed("To Date"); detail = text(&SystematicTransactionSummaryModel::toDate); break;
    case 7: title = plain("Number of Installment"); detail = text(&SystematicTransactionSummaryModel::noOfInstallment); break;
    case 8: title = typed("Frequency"); detail = text(&SystematicTransactionSummaryModel::frequency); break;
    // The amount is a number and not text, so this row returns by itself. A missing summary or
    // amount is shown as a formatted 0, where the other rows would show an empty detail.
    case 9: {
        double amount = summary && summary->amount ? *summary->amount : 0;
        return { plain("Installment Amount(INR)"), withSeparator(roundTo(amount, 2)) };
    }
    case 10: title = plain("Distributor Code/Name"); detail = text(&SystematicTransactionSummaryModel::distributor); break;
    default: return { "", "" };
    }
    return { title, detail.value_or("") };
}

}
