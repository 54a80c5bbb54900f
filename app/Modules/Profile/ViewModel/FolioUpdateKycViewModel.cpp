/*
 * Keeps a record of codes and the texts shown for them in step. Setters, list replies and saved
 * values all go through updateModel, which edits the record and runs the callbacks at once. Saved
 * values and lists may come in either order: the later one finds the other stored and turns the
 * code into its text. For income, incomeSlabsArrived_ tells a list still awaited from one that
 * lacks the code. A shared_ptr must own the object before lists or saved values are requested, or
 * their replies cannot reach it.
 */
#include "app/Modules/Profile/ViewModel/FolioUpdateKycViewModel.h"

#include "app/Helper/Extension/DateFormatter.h"
#include "app/Modules/FolioCreation/DataController/CreateFolioAPI.h"
#include "platform/json/Dict.h"

#include <algorithm>
#include <charconv>

namespace plenwick {

namespace {

/// A decimal integer with an optional sign and at least one digit, nothing else.
std::optional<long long> decimalInteger(std::string const& text)
{
    // from_chars accepts no plus sign and skips no blanks, so the sign is taken off by hand: "+7"
    // gives 7, while " 7" gives no value.
    std::string_view digits = text;
    bool negative = false;
    if (!digits.empty() && (digits.front() == '+' || digits.front() == '-')) {
        negative = digits.front() == '-';
        digits.remove_prefix(1);
    }
    if (digits.empty())
        return std::nullopt;
    long long value = 0;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // Both tests are needed: "12a" parses as 12 but stops before the end, and a number too large
    // for long long sets the error.
    if (error != std::errc() || end != digits.data() + digits.size())
        return std::nullopt;
    return negative ? -value : value;
}

std::optional<std::string> textOrNone(std::string const& text)
{
    return text.empty() ? std::nullopt : std::optional<std::string>(text);
}

}

// The texts are initialised from the record, so completeFatcaModel_ must stay declared before them
// in the class.
FolioUpdateKycViewModel::FolioUpdateKycViewModel()
    : completeFatcaModel_(CompleteFatcaModel::fromDict(Dict::object()))
    , netWorth_(completeFatcaModel_.netWorth.value_or(""))
    , netWorthDate_(completeFatcaModel_.netWorthDate.value_or(""))
    , occupation_(completeFatcaModel_.occupation.value_or(""))
    , politicalStatus_(completeFatcaModel_.politicalStatus.value_or(""))
    , annualIncome_(completeFatcaModel_.annualIncome.value_or(""))
{
}

void FolioUpdateKycViewModel::notifyValueChanged() const
{
    if (valueChanged)
        valueChanged();
}

void FolioUpdateKycViewModel::modelChanged()
{
    notifyValueChanged();
    if (isAllFieldValid)
        isAllFieldValid(validateField());
}

// Both callbacks run before this returns, so one that calls a setter or updateModel itself
// re-enters here.
void FolioUpdateKycViewModel::updateModel(std::function<void(CompleteFatcaModel&)> const& change)
{
    change(completeFatcaModel_);
    modelChanged();
}

// The text is stored first because the lambda copies it and validateField, run inside updateModel,
// judges the texts and not the record. The occupation code is left alone; it is written separately
// through updateModel.
void FolioUpdateKycViewModel::setOccupation(std::string text)
{
    occupation_ = std::move(text);
    updateModel([this](CompleteFatcaModel& model) { model.occupation = occupation_; });
    notifyValueChanged();
}

void FolioUpdateKycViewModel::setNetWorth(std::string text)
{
    netWorth_ = std::move(text);
    // An empty text becomes a missing value in the record, not an empty string.
    updateModel([this](CompleteFatcaModel& model) { model.netWorth = textOrNone(netWorth_); });
    notifyValueChanged();
}

void FolioUpdateKycViewModel::setNetWorthDate(std::string text)
{
    netWorthDate_ = std::move(text);
    updateModel([this](CompleteFatcaModel& model) { model.netWorthDate = textOrNone(netWorthDate_); });
    notifyValueChanged();
}

void FolioUpdateKycViewModel::setAnnualIncome(std::string text)
{
    annualIncome_ = std::move(text);
    // Text and code go in one change, so no callback finds the income gone but its slab code still
    // in the record.
    updateModel([this](CompleteFatcaModel& model) {
        model.annualIncome = textOrNone(annualIncome_);
        if (annualIncome_.empty())
            model.annualIncomeSlab.reset();
    });
    notifyValueChanged();
}

void FolioUpdateKycViewModel::setPoliticalStatus(std::string text)
{
    politicalStatus_ = std::move(text);
    updateModel([this](CompleteFatcaModel& model) { model.politicalStatus = politicalStatus_; });
}

// Judges the shown texts, not the codes. With occupation and political status filled, a net worth
// of "500000" without a date fails unless there is an income text.
bool FolioUpdateKycViewModel::validateField() const
{
    return !occupation_.empty() && !politicalStatus_.empty()
        && (!annualIncome_.empty() || (!netWorth_.empty() && !netWorthDate_.empty()));
}

std::string FolioUpdateKycViewModel::dateToString(dispatch::Time date) const
{
    return DateFormatter("dd-MMM-yyyy").stringFrom(date);
}

// A missing code compares as "". No match leaves the occupation text as it was, and if several
// entries share the code the last one wins.
void FolioUpdateKycViewModel::updateOccupationValue(std::vector<OccupationViewModel> const& occupations)
{
    auto code = completeFatcaModel_.occupationCode.value_or("");
    for (auto const& entry : occupations) {
        if (entry.occupationModel.occupationCode.value_or("") == code)
            setOccupation(entry.occupationModel.occupationDescription.value_or(""));
    }
}

// Compares numbers, not texts, so "07" names code 7. Text that is no number is refused even while
// the list is awaited.
bool FolioUpdateKycViewModel::isListedSlab(std::string const& slab, std::vector<IncomeSlabViewModel> const& incomeSlabs) const
{
    auto code = decimalInteger(slab);
    // Until the list comes, a number may still name one of its slabs.
    return code && (!incomeSlabsArrived_ || std::ranges::any_of(incomeSlabs, [&](IncomeSlabViewModel const& entry) {
        return entry.incomeSlabModel.incomeCode == code;
    }));
}

// Reads from the record because the saved values are put there before the texts follow. With
// "500000" and "01-Apr-2024" saved, both texts take those values and updateKYC then sends "" as
// the slab.
void FolioUpdateKycViewModel::savedNetWorthInPlaceOfTheSlab()
{
    updateModel([](CompleteFatcaModel& model) { model.annualIncomeSlab.reset(); });
    setNetWorth(completeFatcaModel_.netWorth.value_or(""));
    setNetWorthDate(completeFatcaModel_.netWorthDate.value_or(""));
}

void FolioUpdateKycViewModel::updateGrossAnnualIncomeValue(std::vector<IncomeSlabViewModel> const& incomeSlabs)
{
    // A copy, because setAnnualIncome may reset this field while the loop and the restoring step
    // still need it.
    auto const slab = completeFatcaModel_.annualIncomeSlab.value_or("");
    if (slab.empty())
        return;
    // A slab the app does not list (blank, "0", letters) is none: the saved net worth stands.
    if (!isListedSlab(slab, incomeSlabs)) {
        savedNetWorthInPlaceOfTheSlab();
        return;
    }
    // If the list is still awaited and incomeSlabs is empty, the loop does nothing and the code
    // stays in the record; annualIncomeSlabList calls this again when the list comes.
    auto code = decimalInteger(slab);
    for (auto const& entry : incomeSlabs) {
        if (entry.incomeSlabModel.incomeCode == code) {
            setAnnualIncome(entry.incomeSlabModel.incomeDescription.value_or(""));
            // An empty description dropped the code; the saved one stands.
            updateModel([&slab](CompleteFatcaModel& model) { model.annualIncomeSlab = slab; });
        }
    }
}

// The whole record is replaced first, since the steps after it look up their codes and net worth
// there. Lists that have not come yet are simply empty here.
void FolioUpdateKycViewModel::savedValuesArrived(CompleteFatcaModel const& saved)
{
    updateModel([&saved](CompleteFatcaModel& model) { model = saved; });
    setPoliticalStatus(saved.politicalStatus.value_or(""));
    updateModel([&saved](CompleteFatcaModel& model) { model.occupationCode = saved.occupationCode.value_or(""); });
    updateOccupationValue(occupationViewModels);
    // An empty slab is no slab: the folio was saved with a net worth in its place.
    if (saved.annualIncomeSlab.value_or("").empty())
        savedNetWorthInPlaceOfTheSlab();
    else
        updateGrossAnnualIncomeValue(incomeSlabViewModels);
}

rx::Observable<OccupationViewModelsReply> FolioUpdateKycViewModel::occupationList(std::shared_ptr<CreateFolioAPI> const& API)
{
    return API->occupationList(Dict { { "", "" } })
        .observeOn(rx::MainScheduler::instance)
        .map([weak = weak_from_this()](OccupationListReply const& reply) {
            OccupationViewModelsReply result { reply.success, reply.message, std::nullopt };
            auto self = weak.lock();
            if (!self || !reply.payload)
                return result;
            std::vector<OccupationViewModel> rows;
            for (auto const& model : *reply.payload)
                rows.push_back({ model });
            self->occupationViewModels = rows;
            self->updateOccupationValue(rows);
            result.payload = std::move(rows);
            return result;
        })
        .shareReplay(1);
}

rx::Observable<IncomeSlabViewModelsReply> FolioUpdateKycViewModel::annualIncomeSlabList(
    std::shared_ptr<CreateFolioAPI> const& API)
{
    return API->annualIncomeList(Dict { { "", "" } })
        .observeOn(rx::MainScheduler::instance)
        .map([weak = weak_from_this()](IncomeSlabListReply const& reply) {
            IncomeSlabViewModelsReply result { reply.success, reply.message, std::nullopt };
            auto self = weak.lock();
            if (!self || !reply.payload)
                return result;
            std::vector<IncomeSlabViewModel> rows;
            for (auto const& model : *reply.payload)
                rows.push_back({ model });
            self->incomeSlabViewModels = rows;
            // Set before the update, which would otherwise take an unlisted number as undecided
            // and not fall back to the net worth. A reply without a payload leaves it as it was.
            self->incomeSlabsArrived_ = true;
            self->updateGrossAnnualIncomeValue(rows);
            result.payload = std::move(rows);
            return result;
        })
        .shareReplay(1);
}

// The form is filled above shareReplay, so one reply fills it once however many subscribers share
// the stream. A reply without a payload changes nothing and is passed on.
rx::Observable<CompleteFatcaReply> FolioUpdateKycViewModel::completeFatcaDetails(std::shared_ptr<FolioDetail> const& API,
    std::string const& folioNumber)
{
    return API->completeFatcaDetails(folioNumber)
        .observeOn(rx::MainScheduler::instance)
        .map([weak = weak_from_this()](CompleteFatcaReply const& reply) {
            auto self = weak.lock();
            if (self && reply.payload)
                self->savedValuesArrived(*reply.payload);
            return reply;
        })
        .shareReplay(1);
}

rx::Observable<StatusReply> FolioUpdateKycViewModel::updateKYC(std::shared_ptr<FolioDetail> const& API,
    std::string const& folioNumber)
{
    // Built at the call, not at subscription, so later edits do not reach this request. Slab and
    // occupation go as codes from the record, the other values as the shown texts.
    Dict parameters { { "folioNumber", folioNumber }, { "annualIncomeSlab", completeFatcaModel_.annualIncomeSlab.value_or("") },
        { "netWorth", netWorth_ }, { "netWorthDate", netWorthDate_ },
        { "occupation", completeFatcaModel_.occupationCode.value_or("") }, { "politicalStatus", politicalStatus_ } };
    return API->updateKYC(parameters)
        .observeOn(rx::MainScheduler::instance)
        .map([](StatusReply const& reply) { return StatusReply { reply.success, reply.message, std::nullopt }; })
        .shareReplay(1);
}

}
