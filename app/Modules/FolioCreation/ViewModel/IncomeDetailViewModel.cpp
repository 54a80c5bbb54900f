/*
 * Keeps the income page's texts and the folio model in step. Each setter stores the text or code,
 * writes the model and only then reports through the callbacks, so a listener that reads back sees
 * the new state. The three list requests feed their rows to the matching update method, which
 * chooses a default code if one is needed and then sets the text through the same setters. An
 * arriving list can therefore change validity just as typing does.
 */
#include "app/Modules/FolioCreation/ViewModel/IncomeDetailViewModel.h"

#include "app/Helper/DateUtils.h"
#include "app/Modules/FolioCreation/ViewModel/ReferenceRows.h"
#include "platform/dispatch/MainQueue.h"
#include "platform/json/Dict.h"
#include "platform/rx/Schedulers.h"

#include <charconv>

namespace plenwick {

namespace {

// A base-10 whole number: an optional sign, then digits only; nothing for anything else or a
// number too large to hold.
std::optional<long long> wholeNumber(std::string const& text)
{
    // Examples: "250000" and "+250000" both give 250000, and "-5" gives -5, while "", "-", "12a"
    // and " 7" give nothing.
    auto begin = text.data();
    auto end = text.data() + text.size();
    // from_chars accepts a leading minus but no plus, so the plus is stepped over by hand.
    if (begin != end && *begin == '+')
        ++begin;
    if (begin == end || (*begin == '-' && begin + 1 == end))
        return std::nullopt;
    long long value = 0;
    auto [stop, error] = std::from_chars(begin, end, value);
    // Both checks are needed: a number too large for long long sets the error, while "1.5" parses
    // as 1 without an error and is caught only because parsing stops at the dot.
    if (error != std::errc() || stop != end)
        return std::nullopt;
    return value;
}

// Used for the net worth date and the slab text, so that clearing the field removes the value from
// the model instead of storing an empty string.
std::optional<std::string> nonEmpty(std::string const& text)
{
    return text.empty() ? std::nullopt : std::optional(text);
}

}

// Fills the texts straight from the model without going through the setters, so nothing is written
// back. The saved codes stay in the model untouched until the lists arrive and the update methods
// look them up.
IncomeDetailViewModel::IncomeDetailViewModel(std::optional<IncomeDetailsModel> modelObj)
    : incomeDetailsModel(modelObj ? std::move(*modelObj) : IncomeDetailsModel::fromDict(Dict::object()))
{
    if (incomeDetailsModel.netWorth)
        netWorth_ = std::to_string(*incomeDetailsModel.netWorth);
    netWorthDate_ = incomeDetailsModel.netWorthDate.value_or("");
    taxStatus_ = incomeDetailsModel.taxStatus.value_or("");
    occupation_ = incomeDetailsModel.occupation.value_or("");
    annualIncome_ = incomeDetailsModel.annualIncome.value_or("");
}

// Call this after the model is written, never before: validateField reads the model's net worth as
// well as the texts.
void IncomeDetailViewModel::modelChanged()
{
    if (isAllFieldValid)
        isAllFieldValid(validateField());
}

// Validity is told before valueChanged, so a listener redrawing on valueChanged already has the
// current validity.
void IncomeDetailViewModel::textChanged()
{
    modelChanged();
    if (valueChanged)
        valueChanged();
}

void IncomeDetailViewModel::setNetWorth(std::string text)
{
    netWorth_ = std::move(text);
    // Text that does not parse clears the number held before: typing "12a" after "12" keeps "12a"
    // on show but leaves the model without a net worth.
    incomeDetailsModel.netWorth = wholeNumber(netWorth_);
    textChanged();
}

void IncomeDetailViewModel::setNetWorthDate(std::string text)
{
    netWorthDate_ = std::move(text);
    incomeDetailsModel.netWorthDate = nonEmpty(netWorthDate_);
    textChanged();
}

// An empty text is stored in the model as an empty string here, unlike the date and the slab;
// setOccupation does the same. validateField refuses both, as it looks at the texts.
void IncomeDetailViewModel::setTaxStatus(std::string text)
{
    taxStatus_ = std::move(text);
    incomeDetailsModel.taxStatus = taxStatus_;
    textChanged();
}

void IncomeDetailViewModel::setOccupation(std::string text)
{
    occupation_ = std::move(text);
    incomeDetailsModel.occupation = occupation_;
    textChanged();
}

void IncomeDetailViewModel::setAnnualIncome(std::string text)
{
    annualIncome_ = std::move(text);
    incomeDetailsModel.annualIncome = nonEmpty(annualIncome_);
    // The code goes before textChanged runs, so no listener sees a code whose text is already
    // gone.
    if (annualIncome_.empty())
        incomeDetailsModel.annualIncomeCode.reset();
    textChanged();
}

void IncomeDetailViewModel::setTaxStatusCode(std::string code)
{
    incomeDetailsModel.taxStatusCode = std::move(code);
    modelChanged();
}

void IncomeDetailViewModel::setOccupationCode(std::string code)
{
    incomeDetailsModel.occupationCode = std::move(code);
    modelChanged();
}

void IncomeDetailViewModel::setAnnualIncomeCode(long long code)
{
    incomeDetailsModel.annualIncomeCode = code;
    modelChanged();
}

bool IncomeDetailViewModel::validateField() const
{
    // A net worth counts only once the model holds it, so Next never saves a page without one.
    bool hasNetWorth = incomeDetailsModel.netWorth.has_value() && !netWorthDate_.empty();
    // With tax status and occupation filled and no slab, a net worth of 500000 passes once it has
    // a date and fails without one. The codes are not consulted.
    return !taxStatus_.empty() && !occupation_.empty() && (!annualIncome_.empty() || hasNetWorth);
}

bool IncomeDetailViewModel::isNetWorthRefused() const
{
    // Parses the text again instead of asking the model, because an empty model value could also
    // mean that nothing was typed. An empty field is not refused.
    return !netWorth_.empty() && !wholeNumber(netWorth_);
}

std::string IncomeDetailViewModel::dateToString(dispatch::Time date)
{
    return DateUtils().convertDateToString(date).value_or("");
}

// A default code is stored before the loop so that the same search finds its text. If no row
// carries the code, the code stays and the text is left as it was; an empty list changes nothing.
void IncomeDetailViewModel::updateSavedTaxValue(std::vector<TaxStatusViewModel> const& taxStatusViewModels)
{
    if (!incomeDetailsModel.taxStatusCode && !taxStatusViewModels.empty())
        setTaxStatusCode("01");
    for (auto const& row : taxStatusViewModels) {
        if (row.taxStatusCode == incomeDetailsModel.taxStatusCode)
            setTaxStatus(row.taxStatusDescription);
    }
}

void IncomeDetailViewModel::updateOccupationValue(std::vector<OccupationViewModel> const& occupationViewModels)
{
    if (!incomeDetailsModel.occupationCode && !occupationViewModels.empty())
        setOccupationCode("2");
    for (auto const& row : occupationViewModels) {
        // A model without a code matches no row, since an empty optional never equals a string.
        if (row.occupationModel.occupationCode.value_or("") == incomeDetailsModel.occupationCode)
            setOccupation(row.occupationModel.occupationDescription.value_or(""));
    }
}

void IncomeDetailViewModel::updateGrossAnnualIncomeValue(std::vector<IncomeSlabViewModel> const& incomeSlabViewModels)
{
    // A reopened folio with a net worth keeps it alone: a default slab would be sent beside it.
    if (!incomeDetailsModel.annualIncomeCode && !incomeDetailsModel.netWorth && !incomeSlabViewModels.empty())
        setAnnualIncomeCode(3);
    // Reached without a code when the folio relies on its net worth or the list is empty; the slab
    // text is then left alone.
    if (!incomeDetailsModel.annualIncomeCode)
        return;
    for (auto const& row : incomeSlabViewModels) {
        if (row.incomeSlabModel.incomeCode.value_or(0) == *incomeDetailsModel.annualIncomeCode)
            setAnnualIncome(row.incomeSlabModel.incomeDescription.value_or(""));
    }
}

// The update callback holds a plain pointer to this view model, so the view model must outlive the
// request; the same goes for the two requests below.
rx::Observable<TaxStatusRowsReply> IncomeDetailViewModel::taxStatusList(std::shared_ptr<CreateFolioAPI> const& API,
    std::string const& filterType)
{
    return referenceRows<TaxStatusViewModel>(API->taxStatusList(Dict { { "taxStatusFilter", filterType } }),
        [](TaxStatusModel const& record) { return TaxStatusViewModel::from(record); },
        [this](std::vector<TaxStatusViewModel> const& list) { updateSavedTaxValue(list); });
}

rx::Observable<OccupationRowsReply> IncomeDetailViewModel::occupationList(std::shared_ptr<CreateFolioAPI> const& API)
{
    return referenceRows<OccupationViewModel>(API->occupationList(Dict { { "", "" } }),
        [](OccupationModel const& record) { return OccupationViewModel { record }; },
        [this](std::vector<OccupationViewModel> const& list) { updateOccupationValue(list); });
}

rx::Observable<IncomeSlabRowsReply> IncomeDetailViewModel::annualIncomeSlabList(std::shared_ptr<CreateFolioAPI> const& API)
{
    return referenceRows<IncomeSlabViewModel>(API->annualIncomeList(Dict { { "", "" } }),
        [](IncomeSlabModel const& record) { return IncomeSlabViewModel { record }; },
        [this](std::vector<IncomeSlabViewModel> const& list) { updateGrossAnnualIncomeValue(list); });
}

}
