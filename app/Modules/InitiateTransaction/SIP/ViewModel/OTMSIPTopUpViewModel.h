// OTMSIPTopUpViewModel.h - the one-time mandate that pays a running SIP's top-up.
#pragma once

#include "app/Helper/Enums/TransactType.h"
#include "app/Modules/InitiateTransaction/Purchase/Model/PaymentInfoModel.h"
#include "app/Modules/InitiateTransaction/SIP/ViewModel/SipBankRows.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Subjects.h"

#include <memory>
#include <optional>
#include <string>

namespace plenwick {

class MakePurchaseTransactionAPI;

/// Lists the folio's mandates and copies the chosen one into the payment part ("OTM").
class OTMSIPTopUpViewModel {
public:
    OTMSIPTopUpViewModel();

    std::optional<std::string> folioNumber;
    std::optional<TransactType> transactionType;
    PaymentInfoModel paymentInfoModel;
    rx::Variable<std::string> bankName { "" };
    /// The chosen mandate's limit, as the server wrote it.
    std::optional<std::string> bankMaxAmount;

    /// A bank with a name is applied.
    bool isValid() const { return !bankName.value().empty(); }
    void updateBankInfo(BankNameViewModel const& bankNameViewModel);
    /// The folio's mandates, on the main thread.
    rx::Observable<OTMBankListReply> otmBankList(std::shared_ptr<MakePurchaseTransactionAPI> const& API) const;
};

}
