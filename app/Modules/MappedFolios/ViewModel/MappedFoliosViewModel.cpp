/*
 * Turns each appearance into a folio request and publishes its outcome as table rows, along with a
 * busy flag. A newer appearance replaces a request still in flight.
 */
#include "app/Modules/MappedFolios/ViewModel/MappedFoliosViewModel.h"

#include "platform/rx/ActivityIndicator.h"
#include "platform/rx/Error.h"
#include "platform/rx/Schedulers.h"

namespace plenwick {

MappedFoliosViewModel::MappedFoliosViewModel(Input const& input, Dependency const& dependency)
{
    rx::ActivityIndicator inFlight;
    requesting = inFlight.asObservable();
    folios = input.appearances
        .flatMapLatest([API = dependency.API, inFlight](rx::Unit) {
            // The error is caught inside the inner stream: it becomes a failed reply, and the
            // outer stream lives on to serve the next appearance. Caught outside, one error would
            // end the list for good.
            return MappedFoliosViewModel().mappedFolios(API).trackActivity(inFlight).catchError([](std::exception_ptr error) {
                return rx::just(MappedFolioRowsReply { false, rx::localizedDescription(error), std::nullopt });
            });
        })
        .share();
}

rx::Observable<MappedFolioRowsReply> MappedFoliosViewModel::mappedFolios(std::shared_ptr<FolioAPI> const& API) const
{
    return API->mappedFolios()
        .observeOn(rx::MainScheduler::instance)
        .map([](MappedFoliosReply const& reply) -> MappedFolioRowsReply {
            auto const& [success, message, folios] = reply;
            // A success without folios keeps its flag but carries no rows, which differs from an
            // empty list.
            if (!success || !folios)
                return { success, message, std::nullopt };
            std::vector<MappedFolioCellViewModel> rows;
            for (auto const& folio : *folios)
                rows.emplace_back(folio);
            return { success, message, std::move(rows) };
        })
        .shareReplay(1);
}

}
