// RUDDetailsViewModel.h - the folio and scheme whose unclaimed amounts the detail screen shows.
#pragma once

#include "app/Modules/LeftMenu/Model/RUDDetailsModel.h"
#include "platform/rx/ActivityIndicator.h"

#include <memory>
#include <optional>
#include <string>

namespace plenwick {

/// Set by the opener before the detail screen loads.
class RUDDetailsViewModel {
public:
    /// The requests out, for the overlay.
    rx::ActivityIndicator activity;
    RUDDetailsViewModel();
    virtual ~RUDDetailsViewModel();

    std::optional<std::string> folioNumber;
    std::optional<std::string> schemeCode;

    /// {"folioNumber": the folio or "", "schemeCode": the code or "ALL"}; the reply on the main
    /// queue.
    virtual rx::Observable<RUDDetailsReply> unclaimedFoliosAPI(std::shared_ptr<RUDDetailsAPI> const& API);
    virtual void setFolioDetails(std::optional<std::string> number, std::optional<std::string> code);
};

}
