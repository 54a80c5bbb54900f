#include "app/Modules/MappedFolios/ViewModel/MappedFoliosViewModel.h"

#include "platform/rx/Schedulers.h"

namespace plenwick {

rx::Observable<MappedFolioRowsReply> MappedFoliosViewModel::mappedFolios(std::shared_ptr<FolioAPI> const& API) const
{
    return API->mappedFolios()
        .observeOn(rx::MainScheduler::instance)
        .map([](MappedFoliosReply const& reply) -> MappedFolioRowsReply {
            auto const& [success, message, folios] = reply;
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
