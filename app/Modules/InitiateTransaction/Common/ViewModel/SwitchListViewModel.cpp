/*
 * Loads scheme lists as picker rows and narrows the loaded rows by type and name. The loading
 * methods only return a stream and store nothing; the rows must be put into `schemeCellViewModels`
 * before `rowsOfType` or `rowsMatching` can find them. Both filters return copies and leave the
 * loaded list whole, so each new search or filter starts from the full set.
 */
#include "app/Modules/InitiateTransaction/Common/ViewModel/SwitchListViewModel.h"

#include "app/Modules/InitiateTransaction/Common/DataController/MakeTransactionAPI.h"
#include "platform/rx/Schedulers.h"

#include <algorithm>

namespace plenwick {

namespace {

rx::Observable<SchemeRowsReply> rows(rx::Observable<SchemeListReply> const& reply)
{
    return reply.observeOn(rx::MainScheduler::instance)
        .map([](SchemeListReply const& schemes) {
            // The payload stays missing on failure, while a successful reply with an empty list
            // gives an empty one, so the two can be told apart.
            SchemeRowsReply rows { schemes.success, schemes.message, std::nullopt };
            if (schemes.success && schemes.payload) {
                rows.payload.emplace();
                rows.payload->reserve(schemes.payload->size());
                for (auto const& scheme : *schemes.payload)
                    rows.payload->emplace_back(scheme);
            }
            return rows;
        })
        .shareReplay(1);
}

// Scheme names are plain text from the server; lowercasing the ASCII letters is the whole rule.
std::string lowercased(std::string text)
{
    // Bytes outside A to Z stay unchanged whatever the locale, so multi-byte characters survive
    // intact but match only in the same case.
    std::transform(text.begin(), text.end(), text.begin(),
        [](unsigned char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c); });
    return text;
}

bool isOfType(SchemeCellViewModel const& row, std::string const& filterType)
{
    // The comparison is exact, including case: "Equity" does not let an "EQUITY" row through.
    return filterType == allSchemeTypes || row.schemeModel.schemeType.value_or("") == filterType;
}

}

SwitchListViewModel::SwitchListViewModel() = default;

rx::Observable<SchemeRowsReply> SwitchListViewModel::sourceSchemeList(std::shared_ptr<MakeTransactionAPI> const& API,
    std::string const& folio, TransactType transactionType) const
{
    return rows(API->folioSchemes(folio, transactionType));
}

rx::Observable<SchemeRowsReply> SwitchListViewModel::sourceSchemesForRedeem(
    std::shared_ptr<MakeTransactionAPI> const& API, std::string const& folio, TransactType transactionType) const
{
    return rows(API->sourceSchemes(folio, transactionType));
}

rx::Observable<SchemeRowsReply> SwitchListViewModel::targetSchemeList(std::shared_ptr<MakeTransactionAPI> const& API,
    bool isThroughDirtributor, TransactType transactionType) const
{
    return rows(API->switchEnabledSchemes(/*isMinor=*/false, isThroughDirtributor, transactionType));
}

std::vector<SchemeCellViewModel> SwitchListViewModel::rowsOfType(std::string const& filterType) const
{
    std::vector<SchemeCellViewModel> shown;
    if (!schemeCellViewModels)
        return shown;
    for (auto const& row : *schemeCellViewModels) {
        if (isOfType(row, filterType))
            shown.push_back(row);
    }
    return shown;
}

std::vector<SchemeCellViewModel> SwitchListViewModel::rowsMatching(std::string const& searchText,
    std::string const& filterType) const
{
    // An empty text is contained in any name, so the shortcut gives the same rows without
    // lowercasing them.
    if (searchText.empty())
        return rowsOfType(filterType);
    std::vector<SchemeCellViewModel> shown;
    if (!schemeCellViewModels)
        return shown;
    auto const needle = lowercased(searchText);
    for (auto const& row : *schemeCellViewModels) {
        // Both conditions must hold. With "ALL" and the text "BLUE", the needle "blue" finds
        // "Large Bluechip Fund"; spaces in the text count, as nothing is trimmed.
        if (isOfType(row, filterType) && lowercased(row.schemeModel.schemeName.value_or("")).find(needle) != std::string::npos)
            shown.push_back(row);
    }
    return shown;
}

}
