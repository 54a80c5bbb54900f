/*
 * Holds a folio and scheme choice and turns it into the unclaimed-amounts request. The choice is
 * read when unclaimedFoliosAPI is called, not when its stream is subscribed, so setFolioDetails
 * has to come first.
 */
#include "app/Modules/LeftMenu/ViewModel/RUDDetailsViewModel.h"

#include "platform/json/Dict.h"
#include "platform/rx/Schedulers.h"

namespace plenwick {

RUDDetailsViewModel::RUDDetailsViewModel() = default;
RUDDetailsViewModel::~RUDDetailsViewModel() = default;

void RUDDetailsViewModel::setFolioDetails(std::optional<std::string> number, std::optional<std::string> code)
{
    folioNumber = std::move(number);
    schemeCode = std::move(code);
}

rx::Observable<RUDDetailsReply> RUDDetailsViewModel::unclaimedFoliosAPI(std::shared_ptr<RUDDetailsAPI> const& API)
{
    // The defaults replace only unset values: no code asks for "ALL", but a code set to "" goes
    // out as "".
    Dict parameters { { "folioNumber", folioNumber.value_or("") }, { "schemeCode", schemeCode.value_or("ALL") } };
    return API->unclaimedFoliosAPI(parameters).observeOn(rx::MainScheduler::instance);
}

}
