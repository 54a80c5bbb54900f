// SwitchListViewModel.h - the scheme list's rows: loading them, and narrowing them by type and
// by name.
#pragma once

#include "app/Helper/Enums/TransactType.h"
#include "app/Helper/Reply.h"
#include "app/Modules/InitiateTransaction/Common/Model/SchemeModel.h"
#include "app/Modules/InitiateTransaction/Common/ViewModel/SchemeCellViewModel.h"
#include "platform/rx/ActivityIndicator.h"
#include "platform/rx/Observable.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace plenwick {

class MakeTransactionAPI;

/// The rows of a scheme list reply, one per scheme in the server's order.
using SchemeRowsReply = Reply<std::vector<SchemeCellViewModel>>;

/// The type filter that lets every row through.
inline constexpr char const* allSchemeTypes = "ALL";

class SwitchListViewModel {
public:
    /// The requests out, for the overlay.
    rx::ActivityIndicator activity;
    SwitchListViewModel();

    /// The row the investor tapped.
    std::optional<SchemeModel> selectedScheme;
    /// Every row loaded, before any search or filter; none until a list arrives.
    std::optional<std::vector<SchemeCellViewModel>> schemeCellViewModels;

    // Each asks `API` once per subscription group and delivers the reply on the main queue,
    // shared with a replay of the latest; never an error.
    /// The schemes held in `folio` that may be used for the type.
    rx::Observable<SchemeRowsReply> sourceSchemeList(std::shared_ptr<MakeTransactionAPI> const& API,
        std::string const& folio, TransactType transactionType) const;
    /// The schemes of `folio` open for instant redemption.
    rx::Observable<SchemeRowsReply> sourceSchemesForRedeem(std::shared_ptr<MakeTransactionAPI> const& API,
        std::string const& folio, TransactType transactionType) const;
    /// Every scheme enabled for the type; the minor flag is always "false".
    rx::Observable<SchemeRowsReply> targetSchemeList(std::shared_ptr<MakeTransactionAPI> const& API,
        bool isThroughDirtributor, TransactType transactionType) const;

    /// The loaded rows of exactly `filterType` ("ALL": every row; a row without a type has ""),
    /// in list order; none loaded gives none.
    std::vector<SchemeCellViewModel> rowsOfType(std::string const& filterType) const;
    /// The loaded rows of `filterType` whose name contains `searchText`, both lowercased, as a
    /// plain substring; an empty text gives `rowsOfType`. A row without a name matches as "".
    std::vector<SchemeCellViewModel> rowsMatching(std::string const& searchText, std::string const& filterType) const;
};

}
