/*
 * Turns the saved-items requests into replies the screen can use directly. The two list calls go
 * through rowsOf(), which wraps the records in row types; the two deletes and the folio detail
 * pass their replies on unchanged. No rows are kept here, so the caller has to update its own
 * lists after a delete.
 */
#include "app/Modules/SavedItems/ViewModel/SavedItemsViewModel.h"

#include "platform/json/Dict.h"
#include "platform/rx/Schedulers.h"

namespace plenwick {

namespace {

// The server's list calls take one entry whose key and value are both empty.
Dict emptyEntry()
{
    return Dict { { "", "" } };
}

// Row must be brace-constructible from a Record, which holds for both row types since their single
// member is the record, plain or optional.
template<class Row, class Record>
Reply<std::vector<Row>> rowsOf(bool success, std::string const& message, std::optional<std::vector<Record>> const& records)
{
    // Absent rows and an empty list stay apart: a success without a list gives true, the message
    // and no rows, while a list of 0 records gives an engaged but empty vector.
    if (!success || !records)
        return { success, message, std::nullopt };
    std::vector<Row> rows;
    rows.reserve(records->size());
    for (auto const& record : *records)
        rows.push_back(Row { record });
    return { true, message, std::move(rows) };
}

}

std::string SavedFolioViewModel::nameWithDescription() const
{
    if (!savedFoliosModel)
        return {};
    auto name = savedFoliosModel->investorName.value_or("");
    auto description = savedFoliosModel->taxStatusDescription.value_or("");
    // The name "Sample" with the description "Individual" gives "Sample (Individual)"; an absent
    // description counts as empty, so just the name comes back.
    return description.empty() ? name : name + " (" + description + ")";
}

rx::Observable<SavedItemRowsReply> SavedItemsViewModel::savedTransaction(std::shared_ptr<SavedItemsAPI> const& API) const
{
    // Switching queue before map means the rows are built on the main queue too.
    return API->savedTransactionAPI(emptyEntry()).observeOn(rx::MainScheduler::instance).map([](SavedTransactionsListReply const& reply) {
        std::optional<std::vector<SavedTransactionModel>> records;
        if (reply.payload)
            records = reply.payload->unsavedTransactionsModel;
        return rowsOf<SavedItemsCellViewModel>(reply.success, reply.message, records);
    });
}

rx::Observable<SavedFolioRowsReply> SavedItemsViewModel::savedFolio(std::shared_ptr<SavedItemsAPI> const& API) const
{
    return API->savedFolioDataAPI(emptyEntry()).observeOn(rx::MainScheduler::instance).map([](SavedFoliosListReply const& reply) {
        std::optional<std::vector<SavedFoliosModel>> records;
        if (reply.payload)
            records = reply.payload->savedFoliosModel;
        return rowsOf<SavedFolioViewModel>(reply.success, reply.message, records);
    });
}

rx::Observable<StatusReply> SavedItemsViewModel::deleteSavedTransaction(std::shared_ptr<SavedItemsAPI> const& API, std::string const& transactionID) const
{
    return API->deleteSavedTransactionAPI(transactionID).observeOn(rx::MainScheduler::instance);
}

rx::Observable<StatusReply> SavedItemsViewModel::deleteSavedFolio(std::shared_ptr<SavedItemsAPI> const& API, std::string const& folioID) const
{
    return API->deleteSavedFolioAPI(folioID).observeOn(rx::MainScheduler::instance);
}

rx::Observable<SavedFolioDetailReply> SavedItemsViewModel::savedFolioDetail(std::shared_ptr<SavedItemsAPI> const& API, std::string const& folioID) const
{
    return API->savedFolioDetail(folioID).observeOn(rx::MainScheduler::instance);
}

}
