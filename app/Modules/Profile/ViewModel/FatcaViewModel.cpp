/*
 * Turns the FATCA part of the profile into display values and deletes single tax residencies. The
 * constructor fills everything once; deleteFatca then sends the chosen tax id and, on success,
 * shortens the list before the status reaches the subscriber. The object must be owned by a
 * shared_ptr for that, since the reply finds it through a weak reference.
 */
#include "app/Modules/Profile/ViewModel/FatcaViewModel.h"

#include "app/Modules/Profile/DataController/FatcaAPI.h"
#include "app/Modules/Profile/Model/ProfileModel.h"
#include "platform/json/Dict.h"

#include <algorithm>

namespace plenwick {

FatcaViewModel::FatcaViewModel(ProfileFatcaModel const& modelObj)
    : addressType(modelObj.addressType.value_or(""))
    , countryOfBirth(modelObj.countryOfBirth.value_or(""))
    , netWorth(modelObj.netWorth.value_or(""))
    , occupation(modelObj.occupation.value_or(""))
    , placeOfBirth(modelObj.placeOfBirth.value_or(""))
    , politicalStatus(modelObj.politicalStatus.value_or(""))
    , taxOutsideIndia(modelObj.taxOutsideIndia.value_or(false))
{
    if (modelObj.outSideIndiaTaxDetails) {
        taxDetailsCellViewModel.emplace();
        for (auto const& detail : *modelObj.outSideIndiaTaxDetails)
            taxDetailsCellViewModel->push_back({ detail.taxCountry.value_or(""), detail.taxIdentificationNumber.value_or(""),
                detail.taxIdentificationType.value_or("") });
    }
}

rx::Observable<StatusReply> FatcaViewModel::deleteFatca(std::shared_ptr<FatcaAPI> const& API, int index,
    std::string const& panNumber)
{
    // With two residencies, indexes 0 and 1 pass, while -1 and 2 get the failure reply at once.
    if (!taxDetailsCellViewModel || index < 0 || static_cast<size_t>(index) >= taxDetailsCellViewModel->size()) {
        return rx::Observable<StatusReply>::just({ false, "", std::nullopt });
    }
    // Copied out of the list, because the list may change before the reply arrives.
    auto taxIdNumber = (*taxDetailsCellViewModel)[static_cast<size_t>(index)].taxIdentificationNumber;
    return API->deleteFatca(Dict { { "panNumber", panNumber }, { "taxIdNumber", taxIdNumber } })
        .observeOn(rx::MainScheduler::instance)
        .map([weak = weak_from_this(), taxIdNumber](Reply<Dict> const& reply) {
            // A pending request does not keep the view model alive; if it is gone, the status is
            // still delivered and only the removal is skipped.
            auto self = weak.lock();
            if (reply.success && self && self->taxDetailsCellViewModel) {
                auto& list = *self->taxDetailsCellViewModel;
                // Searched by id, not by the old index: with A, B, C and B sent from index 1, an
                // earlier removal of A puts B at 0, where index 1 would now hit C. If two entries
                // share the id, only the first is removed.
                auto sent = std::find_if(list.begin(), list.end(),
                    [&](TaxDetailCellViewModel const& entry) { return entry.taxIdentificationNumber == taxIdNumber; });
                if (sent != list.end())
                    list.erase(sent);
            }
            return StatusReply { reply.success, reply.message, std::nullopt };
        })
        .shareReplay(1);
}

}
