/*
 * Decides which payment modes a reviewed purchase can use. The mandate lookup only returns its
 * answer; the caller stores it in isShowOTMOption and asks for the rows again, because the rows
 * are built afresh from the current fields on each call.
 */
#include "app/Modules/InitiateTransaction/Purchase/ViewModel/PaymentModeViewModel.h"

#include "app/Helper/Extension/DoubleText.h"
#include "app/Modules/InitiateTransaction/Purchase/DataController/MakePurchaseTransactionAPI.h"
#include "platform/rx/Schedulers.h"

namespace plenwick {

std::vector<PaymentMode> PaymentModeViewModel::paymentDataSource() const
{
    std::vector<PaymentMode> rows {
        { "Select Payment Option", PaymentType::none },
        { "Netbanking", PaymentType::netbanking },
        { "NEFT/RTGS", PaymentType::neft },
        { "ZORV Fund Transfer", PaymentType::zorvFundTransfer },
    };
    // A missing scheme or scheme type counts as not liquid, so the flag alone then decides: four
    // rows without it, five with it.
    bool liquid = requestModel.purchaseSchemeModel && requestModel.purchaseSchemeModel->schemeType == std::optional<std::string>("LIQUID");
    if (!liquid && isShowOTMOption)
        rows.push_back({ "OTM", PaymentType::otm });
    return rows;
}

std::string PaymentModeViewModel::amount() const
{
    return reviewAmountText(requestModel.purchaseSchemeModel ? requestModel.purchaseSchemeModel->amount : std::nullopt);
}

rx::Observable<OTMMandatePresenceReply> PaymentModeViewModel::bankList(std::shared_ptr<MakePurchaseTransactionAPI> const& API) const
{
    return API->bankListForOTM(requestModel.folioId.value_or(""), TransactType::purchase)
        .observeOn(rx::MainScheduler::instance)
        .map([](PaymentBankListReply const& reply) {
            if (!reply.success)
                return OTMMandatePresenceReply { false, reply.message, false };
            // Success without a list leaves the answer absent, which is different from false, the
            // answer for an empty list.
            if (!reply.payload)
                return OTMMandatePresenceReply { true, reply.message, std::nullopt };
            return OTMMandatePresenceReply { true, reply.message, !reply.payload->empty() };
        })
        .shareReplay(1);
}

}
