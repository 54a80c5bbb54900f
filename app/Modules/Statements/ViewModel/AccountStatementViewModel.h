// AccountStatementViewModel.h - what a statement request asks for, and its three requests.
#pragma once

#include "app/Helper/Enums/StatementsTypeEnum.h"
#include "app/Helper/Reply.h"
#include "app/Modules/BaseDataController/EndPointUrlFwd.h"
#include "app/Modules/Statements/ViewModel/FolioSchemeRows.h"
#include "platform/json/DictFwd.h"
#include "platform/rx/ActivityIndicator.h"
#include "platform/rx/Observable.h"

#include <optional>
#include <string>
#include <vector>

namespace plenwick {

class StatementsAPI;

/// Each request delivers its reply on the main queue.
class AccountStatementViewModel {
public:
    /// The requests out, for the overlay.
    rx::ActivityIndicator activity;
    std::optional<std::string> fromDate;
    std::optional<std::string> toDate;
    std::optional<std::string> schemeCode;
    /// "CFY", "PFY", "FS" or "P"; "CFY" is sent until one is chosen.
    std::optional<std::string> year;
    std::optional<std::string> folioNumber;
    std::optional<std::string> schemeName;

    /// The investor's folios as picker rows; no rows when the reply had no list.
    rx::Observable<ActiveFoliosReply> folioActiveListAPI(StatementsAPI& API) const;
    /// The chosen folio's schemes as picker rows, "All Schemes" first.
    rx::Observable<SchemeNamesReply> folioSchemesAPI(StatementsAPI& API) const;
    /// Posts `body(type)` to the type's endpoint; no payload.
    rx::Observable<StatusReply> accountStatementAPI(StatementsAPI& API, StatementsTypeEnum type) const;

    /// "commonReportCO" {"docDestination": "email"} and "folioNumber", then the type's own keys.
    Dict body(StatementsTypeEnum type) const;
    static EndPointUrl endPoint(StatementsTypeEnum type);
};

}
