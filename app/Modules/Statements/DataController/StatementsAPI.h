// StatementsAPI.h - the folio and scheme lookups and the statement request.
#pragma once

#include "app/Helper/Reply.h"
#include "app/Modules/BaseDataController/EndPointUrlFwd.h"
#include "app/Modules/Statements/Model/FoliosActiveModel.h"
#include "app/Modules/Statements/Model/FoliosSchemesModel.h"
#include "platform/json/DictFwd.h"
#include "platform/rx/Observable.h"

namespace plenwick {

using FoliosActiveListReply = Reply<FoliosActiveListModel>;
using FoliosSchemesListReply = Reply<FoliosSchemesListModel>;
using StatementReply = Reply<Dict>;

/// Each yields one reply, then completes; a failure carries the pipeline's or the server's
/// message and no payload.
class StatementsAPI {
public:
    virtual ~StatementsAPI();
    /// GET "/folio/active-list".
    virtual rx::Observable<FoliosActiveListReply> folioActiveListAPI() = 0;
    /// POST "/folio/schemes" with {"folioNumber"}.
    virtual rx::Observable<FoliosSchemesListReply> folioSchemesAPI(Dict const& parameters) = 0;
    /// POSTs the statement body to the statement's endpoint; the reply's data as its payload.
    virtual rx::Observable<StatementReply> accountStatementAPI(Dict const& parameters, EndPointUrl endPointURL) = 0;
};

}
