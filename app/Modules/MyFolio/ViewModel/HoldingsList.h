// HoldingsList.h - the pages of holdings behind both holdings screens.
#pragma once

#include "app/Helper/PagedList.h"
#include "app/Modules/MyFolio/DataController/MyFolioAPI.h"
#include "app/Modules/MyFolio/ViewModel/MyFolioDetailCellViewModel.h"

#include <memory>
#include <optional>
#include <string>

namespace plenwick {

/// What a page of holdings carries besides its rows.
struct HoldingsInfo {
    std::optional<MyFolioConstantDataModel> totals;
    /// Whether the reply had a holdings list at all (an empty one counts).
    bool hasList = false;

    bool operator==(HoldingsInfo const&) const = default;
};

using HoldingsPage = Page<MyFolioDetailCellViewModel, HoldingsInfo>;
using HoldingsPages = PagedList<std::string, MyFolioDetailCellViewModel, HoldingsInfo>;

/// The holdings, 20 a page, of one folio (`folioNumber` set: sent, "" when empty) or of all
/// folios (none: no "folioNumber" key), queried by scheme type. Keeps the server's count and
/// the latest totals; a page without totals leaves the previous ones.
class HoldingsList {
public:
    struct Input {
        /// The scheme type in force: each value asks for its page 0 and clears the rows.
        rx::Observable<std::string> schemeType;
        rx::Observable<rx::Unit> lastRowShown;
        /// Asks again for the page that failed.
        rx::Observable<rx::Unit> retry;
    };

    HoldingsList(Input const& input, std::shared_ptr<MyFolioAPI> API, std::optional<std::string> folioNumber);

    static constexpr int pageLimit = 20;
    /// The body of one page's request.
    static Dict body(std::optional<std::string> const& folioNumber, int pageIndex, std::string const& schemeType);
    /// A reply as a page: no page when it carried no model.
    static Reply<HoldingsPage> page(PortfolioListReply const& reply);

    HoldingsPages& pages() { return pages_; }
    std::optional<int> totalCount;
    std::optional<MyFolioConstantDataViewModel> constantDataViewModel;

private:
    HoldingsPages pages_;
    rx::DisposeBag disposeBag_;
};

}
