// SWPDataController.h - the SWP endpoints over the request pipeline.
#pragma once

#include "app/Modules/BaseDataController/DataControllerProtocol.h"
#include "app/Modules/InitiateTransaction/SWP/DataController/MakeSWPTransactionAPI.h"

namespace plenwick {

/// Keeps no state; screens make a new one for each binding.
class SWPDataController : public MakeSWPTransactionAPI, public DataControllerProtocol {
public:
    rx::Observable<SWPSchemeValidationReply> schemeValidation(std::string const& schemeCode, TransactType transactionType) override;
    rx::Observable<SaveSWPReply> saveSWPTransaction(SWPRequestModel const& request) override;
    rx::Observable<ApproveSWPReply> approveSWPTransaction(SWPRequestModel const& request) override;

    /// The save and approve body: "formType" "SWP", then each present value of the request.
    /// The bank goes as "accountNumber" and "primaryBankFlag", the end date as "toDate".
    static Dict requestDictionary(SWPRequestModel const& swpRequestModel);
};

}
