// RUDViewModel.h - the folio and scheme chosen on the unclaimed-amounts entry.
#pragma once

#include "app/Modules/Statements/ViewModel/FolioSchemeRows.h"
#include "platform/rx/ActivityIndicator.h"

#include <optional>
#include <string>

namespace plenwick {

class RUDViewModel {
public:
    /// The requests out, for the overlay.
    rx::ActivityIndicator activity;
    virtual ~RUDViewModel();

    std::optional<std::string> folioNumber;
    std::optional<std::string> schemeName;
    std::optional<std::string> schemeCode;

    /// Every folio, whatever its active flag.
    virtual rx::Observable<ActiveFoliosReply> folioActiveListAPI(StatementsAPI& API);
    /// The chosen folio's schemes ({"folioNumber": the folio or ""}).
    virtual rx::Observable<SchemeNamesReply> folioSchemesAPI(StatementsAPI& API);
};

}
