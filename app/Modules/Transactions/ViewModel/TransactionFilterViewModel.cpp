/*
 * Holds the filter being edited in two forms: the optional model that is handed back, and plain
 * fields from which the rows are built. The setters write both, so the two agree as long as
 * changes go through them. It also supplies the sheet's sections and turns amount text into
 * numbers.
 */
#include "app/Modules/Transactions/ViewModel/TransactionFilterViewModel.h"

#include <charconv>
#include <limits>

namespace plenwick {

// Missing values become "" or 0 in the shown fields, while the model copy keeps them missing until
// a setter writes them.
TransactionFilterViewModel::TransactionFilterViewModel(TransactionFilterModel const& filterModel)
    : transactionfilterModel(filterModel)
    , fromDate(filterModel.fromDate.value_or(""))
    , toDate(filterModel.toDate.value_or(""))
    , fromAmount(filterModel.fromAmount.value_or(0))
    , toAmount(filterModel.toAmount.value_or(0))
    , transactionType(filterModel.transactionType.value_or(""))
    , transactionStatus(filterModel.transactionStatus.value_or(""))
{
}

namespace {

std::vector<TransactionFilterType> radioRows(std::vector<std::pair<char const*, char const*>> const& rows)
{
    std::vector<TransactionFilterType> items;
    for (auto const& [name, value] : rows)
        items.push_back({ name, value });
    return items;
}

}

std::vector<TransactionFilterType> transactionTypeRows()
{
    return radioRows({ { "All", "ALL" }, { "SIP", "SIP" }, { "STP", "STP" }, { "SWP", "SWP" }, { "DTP", "DTP" }, { "Redemption", "REDEMPTION" },
        { "Purchase", "PURCHASE" }, { "Switch", "SWITCH" } });
}

std::vector<Section> TransactionFilterViewModel::populateSections() const
{
    // The order matters: the sheet's controller recognises the status and type sections by their
    // indexes, 2 and 3. An unset amount shows as "0".
    return {
        { "By Date", std::vector<TransactionFilterType> { { "Start Date", fromDate }, { "End Date", toDate } } },
        { "By Amount", std::vector<TransactionFilterType> { { "From Amount", std::to_string(fromAmount) }, { "To Amount", std::to_string(toAmount) } } },
        { "By Status", radioRows({ { "Processed", "PROCESSED" }, { "Rejected", "REJECTED" }, { "Pending", "PENDING" }, { "Reversed", "REVERSED" } }) },
        { "By Transaction Type", transactionTypeRows() },
    };
}

// Goes through the setters so that both forms change. Empty amount text counts as 0. Model fields
// without a setter here, such as the sort key, are kept.
void TransactionFilterViewModel::resetData()
{
    setFromDate("");
    setToDate("");
    setFromAmount("");
    setToAmount("");
    setTransactionType("ALL");
    setTransactionStatus("PROCESSED");
}

void TransactionFilterViewModel::setFromDate(std::string text)
{
    // The model takes its copy before the text is moved into the shown field; the other way round
    // it could get an emptied string.
    if (transactionfilterModel)
        transactionfilterModel->fromDate = text;
    fromDate = std::move(text);
}

void TransactionFilterViewModel::setToDate(std::string text)
{
    if (transactionfilterModel)
        transactionfilterModel->toDate = text;
    toDate = std::move(text);
}

std::optional<std::int64_t> filterAmount(std::string const& text)
{
    if (text.empty())
        return 0;
    std::int64_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up: "12a" stops at the "a" and is refused, as are "-5", "+5",
    // "1.5" and 9223372036854775808, which is one too large. "007" is accepted as 7.
    if (error != std::errc {} || end != text.data() + text.size() || value < 0)
        return std::nullopt;
    return value;
}

void TransactionFilterViewModel::setFromAmount(std::string const& text)
{
    // Tests whether there is a value, not whether it is nonzero, so "" does set the amount to 0.
    if (auto value = filterAmount(text)) {
        fromAmount = *value;
        if (transactionfilterModel)
            transactionfilterModel->fromAmount = *value;
    }
}

void TransactionFilterViewModel::setToAmount(std::string const& text)
{
    if (auto value = filterAmount(text)) {
        toAmount = *value;
        if (transactionfilterModel)
            transactionfilterModel->toAmount = *value;
    }
}

void TransactionFilterViewModel::setTransactionStatus(std::string value)
{
    if (transactionfilterModel)
        transactionfilterModel->transactionStatus = value;
    transactionStatus = std::move(value);
}

void TransactionFilterViewModel::setTransactionType(std::string value)
{
    if (transactionfilterModel)
        transactionfilterModel->transactionType = value;
    transactionType = std::move(value);
}

}
