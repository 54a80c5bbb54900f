// SCListViewModel.h - the plan list's request state: the plan type, the status filter, the
// pages of plans and the server's count.
#pragma once

#include "app/Helper/PagedList.h"
#include "app/Modules/SystematicCorner/DataController/SystematicCornerAPI.h"
#include "app/Modules/SystematicCorner/Model/SCFilterModel.h"
#include "app/Modules/SystematicCorner/ViewModel/SCListTableCellViewModel.h"

#include <memory>
#include <optional>
#include <string>

namespace plenwick {

/// A page of plan rows; its info is the server's "count" (0 when absent).
using SCListPage = Page<SCListTableCellViewModel, int>;
using SCListPages = PagedList<SCFilterModel, SCListTableCellViewModel, int>;

/// Pages of 20 plans of one type and one status. A new filter, or a reload, asks for page 0 and
/// drops the replies of the requests it replaced; the next page is asked for when the last row
/// shows, until the rows reach the server's count or a page comes back short (a server whose
/// count exceeds its rows would otherwise be asked for pages without end).
class SCListViewModel {
public:
    struct Input {
        /// The last row is about to show.
        rx::Observable<rx::Unit> lastRowShown;
        /// Asks again for the page that failed.
        rx::Observable<rx::Unit> retry;
    };

    SCListViewModel();
    ~SCListViewModel();
    SCListViewModel(SCListViewModel const&) = delete;
    SCListViewModel& operator=(SCListViewModel const&) = delete;

    /// Starts the list: page 0 of the filter in force is asked for at once.
    void bind(Input const& input, std::shared_ptr<SystematicCornerAPI> API);
    /// The filter becomes `filterModel`; the rows go and its page 0 is asked for.
    void applyFilter(SCFilterModel filterModel);
    /// Page 0 of the filter in force again (the rows go): after a plan changed on the server.
    void reload();

    /// The status "ACTIVE".
    void initializeFilterModel();
    /// The status, capitalised ("Active"), a blank, "Registrations" and ": ".
    std::string schemeTitle() const;
    /// The server's count from the last page, "0" before any.
    std::string totalSchemeCount() const;

    static constexpr int pageLimit = 20;
    /// The body of one page's request: the type ("ALL" when none) and the status ("ALL" when
    /// none).
    static Dict body(std::optional<std::string> const& transactionType, SCFilterModel const& filter, int pageIndex);
    /// A reply as a page of rows; no page when the reply carried no list. A short page carries
    /// a count of 0 to the pager, which ends the list there.
    static Reply<SCListPage> page(SCListReply const& reply);

    /// The plan type's server code ("SIP"); none asks for "ALL".
    std::optional<std::string> transactionType;
    std::optional<int> totalCount;
    std::optional<SCFilterModel> scFilterModel;

    /// Null until bound.
    SCListPages* pages() { return list_ ? &*list_ : nullptr; }

private:
    SCFilterModel filterInForce() const { return scFilterModel.value_or(SCFilterModel {}); }

    rx::PublishSubject<SCFilterModel> firstPage_;
    std::optional<SCListPages> list_;
    rx::DisposeBag disposeBag_;
};

}
