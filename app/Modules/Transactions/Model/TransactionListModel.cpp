/*
 * Reads a page of the history from JSON, leaving what doesn't fit empty instead of failing. The
 * total and the list are read independently, so either can be present without the other.
 */
#include "app/Modules/Transactions/Model/TransactionListModel.h"

#include "platform/json/Dict.h"

#include <limits>

namespace plenwick {

TransactionModel TransactionModel::fromDict(Dict const& dictValues)
{
    // Values are matched to fields by position, so this order must follow the struct's
    // declaration; two swapped strings would still compile.
    return { dict::string(dictValues, "action"), dict::number(dictValues, "amount"), dict::string(dictValues, "date"),
        dict::string(dictValues, "folioNumber"), dict::string(dictValues, "investmentType"), dict::string(dictValues, "scheme"),
        dict::string(dictValues, "schemeType"), dict::string(dictValues, "transactionStatus"), dict::string(dictValues, "transactionType"),
        dict::string(dictValues, "transactionsId") };
}

TransactionListModel TransactionListModel::fromDict(Dict const& dictValues)
{
    TransactionListModel model;
    auto const* total = dict::member(dictValues, "totalTransactions");
    if (total && total->is_number_integer()) {
        auto value = total->get<long long>();
        // The range is checked before narrowing: 3000000000 exceeds the int maximum of 2147483647
        // and leaves the total empty.
        if (value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max())
            model.totalTransactions = static_cast<int>(value);
    }
    auto const* list = dict::member(dictValues, "transactionList");
    if (list && list->is_array()) {
        std::vector<TransactionModel> rows;
        rows.reserve(list->size());
        for (auto const& item : *list) {
            // Rows read so far are dropped, but the total set above is kept. An empty array, in
            // contrast, gives a present list with no rows.
            if (!item.is_object())
                return model;
            rows.push_back(TransactionModel::fromDict(item));
        }
        model.transactionList = std::move(rows);
    }
    return model;
}

}
