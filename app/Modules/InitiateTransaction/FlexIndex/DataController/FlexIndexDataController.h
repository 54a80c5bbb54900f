// FlexIndexDataController.h - the flex-index endpoints over the request pipeline.
#pragma once

#include "app/Modules/BaseDataController/DataControllerProtocol.h"
#include "app/Modules/InitiateTransaction/FlexIndex/DataController/MakeFlexIndexTransactionAPI.h"

namespace plenwick {

/// Keeps no state; screens make a new one for each binding.
class FlexIndexDataController : public MakeFlexIndexTransactionAPI, public DataControllerProtocol {
public:
    rx::Observable<FlexIndexValidationReply> schemeValidation(std::string const& schemeCode,
        TransactType transactionType, std::string const& folioNumber, std::string const& targetSchemeCode) override;
    rx::Observable<SaveFlexIndexReply> saveFlexIndexTransaction(FlexIndexRequestModel const& request) override;
    rx::Observable<ApproveFlexIndexReply> approveFlexIndexTransaction(FlexIndexRequestModel const& request) override;

    /// The one body of the save and the registration: absent values and parts are left out;
    /// "dividendOption" is always "Y" with a target part, and the four tranches always travel.
    static Dict requestDictionary(FlexIndexRequestModel const& flexIndexRequestModel);
};

}
