// DTPDataController.h - the DTP endpoints over the request pipeline.
#pragma once

#include "app/Modules/BaseDataController/DataControllerProtocol.h"
#include "app/Modules/InitiateTransaction/DTP/DataController/MakeDTPTransactionAPI.h"

namespace plenwick {

/// Keeps no state; screens make a new one for each binding.
class DTPDataController : public MakeDTPTransactionAPI, public DataControllerProtocol {
public:
    rx::Observable<DTPSchemeValidationReply> schemeValidation(std::string const& schemeCode, TransactType transactionType) override;
    rx::Observable<SaveDTPReply> saveDTPTransaction(DTPRequestModel const& request) override;
    rx::Observable<ApproveDTPReply> approveDTPTransaction(DTPRequestModel const& request) override;

    /// The save and approve body: "formType" "DTP", then each present value as text; the
    /// schemes go as "sourceScheme" and "targetScheme".
    static Dict requestDictionary(DTPRequestModel const& dtpRequestModel);
};

}
