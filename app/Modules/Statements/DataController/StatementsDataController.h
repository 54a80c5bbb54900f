// StatementsDataController.h - the statement lookups and requests over the pipeline.
#pragma once

#include "app/Modules/BaseDataController/DataControllerProtocol.h"
#include "app/Modules/Statements/DataController/StatementsAPI.h"

namespace plenwick {

// Implements StatementsAPI on top of the shared request pipeline. It adds no fields or calls of
// its own, so a screen can hold it through the interface and be given another implementation
// instead.
class StatementsDataController final : public StatementsAPI, public DataControllerProtocol {
public:
    rx::Observable<FoliosActiveListReply> folioActiveListAPI() override;
    rx::Observable<FoliosSchemesListReply> folioSchemesAPI(Dict const& parameters) override;
    rx::Observable<StatementReply> accountStatementAPI(Dict const& parameters, EndPointUrl endPointURL) override;
};

}
