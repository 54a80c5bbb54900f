// STPDataController.h - the STP endpoints over the request pipeline.
#pragma once

#include "app/Modules/BaseDataController/DataControllerProtocol.h"
#include "app/Modules/InitiateTransaction/STP/DataController/MakeSTPTransactionAPI.h"

namespace plenwick {

/// Keeps no state; screens make a new one for each binding.
class STPDataController : public MakeSTPTransactionAPI, public DataControllerProtocol {
public:
    rx::Observable<STPSchemeValidationReply> schemeValidation(std::string const& schemeCode,
        TransactType transactionType, std::string const& folioNumber, std::string const& sourceSchemeCode) override;
    rx::Observable<SaveSTPReply> saveSTPTransaction(STPRequestModel const& request) override;
    rx::Observable<ApproveSTPReply> approveSTPTransaction(STPRequestModel const& request) override;

    /// The save and approve body: "formType" "STP", then each present value of the request
    /// (an absent one is left out, an empty text is sent). A flex STP sends "stpType" "T" and
    /// never the transfer option's own type.
    static Dict requestDictionary(STPRequestModel const& stpRequestModel);
};

}
