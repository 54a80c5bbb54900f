// ChangeDividentAPI.h - the server calls of the change of a scheme's dividend option.
#pragma once

#include "app/Helper/Reply.h"
#include "app/Modules/ChangeDividend/Model/FolioReinvestListModel.h"
#include "app/Modules/MyFolio/Model/MyFolioListModel.h"
#include "platform/json/DictFwd.h"
#include "platform/rx/Observable.h"

#include <string>

namespace plenwick {

using ReinvestFolioListReply = Reply<MyFolioListModel>;
using FolioReinvestListReply = Reply<FolioReinvestListModel>;

/// Each call delivers one reply, then completes; never an error. A failure carries the
/// pipeline's or the server's message and no payload, even when a false reply has data.
class ChangeDividentAPI {
public:
    virtual ~ChangeDividentAPI();

    /// The folios in which the option can be changed.
    virtual rx::Observable<ReinvestFolioListReply> folioListAPI() = 0;
    /// The schemes of a folio with their current option; `parameters` go out unchanged.
    virtual rx::Observable<FolioReinvestListReply> folioSchemesAPI(Dict const& parameters, std::string const& folioId) = 0;
    /// Sets the option ("Y" reinvest, "N" payout) of a scheme in a folio.
    virtual rx::Observable<FolioReinvestListReply> transactionReinvestAPI(std::string const& reinvest,
        std::string const& schemeCode, std::string const& folioId) = 0;
};

}
