// RolloverViewModel.h - the rollover screen's chosen folio and its three lists.
#pragma once

#include "app/Helper/Reply.h"
#include "app/Modules/InitiateTransaction/Common/ViewModel/SwitchSourceSchemeViewModel.h"
#include "app/Modules/Rollover/ViewModel/RolloverDetailViewModel.h"
#include "app/Modules/Rollover/ViewModel/RolloverSchemeViewModel.h"
#include "platform/rx/ActivityIndicator.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Subjects.h"

#include <memory>
#include <string>
#include <vector>

namespace plenwick {

class MakeRolloverAPI;
class MakeTransactionAPI;

using RolloverSchemesListReply = Reply<std::vector<RolloverSchemeModel>>;
using RolloverHistoryRowsReply = Reply<std::vector<RolloverDetailViewModel>>;

/// Every reply is delivered on the main queue.
class RolloverViewModel {
public:
    /// The requests out, for the overlay.
    rx::ActivityIndicator activity;
    RolloverViewModel();
    ~RolloverViewModel();

    /// The folio whose history is shown; "" until one is chosen.
    rx::Variable<std::string> folioNumber { "" };

    void updateFolioNumber(FolioViewModel const& folioViewModel);
    rx::Observable<RolloverSchemesListReply> rolloverSchemes(std::shared_ptr<MakeRolloverAPI> const& API) const;
    /// The investor's active folios, one row each.
    rx::Observable<FolioRowsReply> folioList(std::shared_ptr<MakeTransactionAPI> const& API) const;
    /// The history of the folio chosen at the time of the call.
    rx::Observable<RolloverHistoryRowsReply> rolloverHistory(std::shared_ptr<MakeRolloverAPI> const& API) const;
};

}
