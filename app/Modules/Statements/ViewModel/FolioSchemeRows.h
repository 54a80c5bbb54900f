// FolioSchemeRows.h - the folio and scheme lookups as picker rows, for the statement form and
// the unclaimed-amounts entry.
#pragma once

#include "app/Helper/Reply.h"
#include "app/Modules/Statements/Model/FoliosActiveModel.h"
#include "app/Modules/Statements/Model/FoliosSchemesModel.h"
#include "platform/rx/Observable.h"

#include <string>
#include <vector>

namespace plenwick {

class StatementsAPI;

using ActiveFoliosReply = Reply<std::vector<ActiveFoliosViewModel>>;
using SchemeNamesReply = Reply<std::vector<SchemeNamesViewModel>>;

/// Each replies on the main queue; no rows when the reply had no list.
rx::Observable<ActiveFoliosReply> activeFolioRows(StatementsAPI& API);
/// Asks with {"folioNumber"}; "All Schemes" comes first.
rx::Observable<SchemeNamesReply> schemeNameRows(StatementsAPI& API, std::string const& folioNumber);

/// What a folio's and a scheme's row of a picker reads.
std::string folioRowTitle(ActiveFoliosViewModel const& row);
std::string schemeRowTitle(SchemeNamesViewModel const& row);

}
