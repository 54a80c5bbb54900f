/*
 * Holds one rollover request while it is filled in, checks its value against the chosen folio's
 * free holdings and builds the body that is sent. Typed texts, the free units of All Units mode
 * and folio changes all pass through `valueString`; its subscription, made in `bind`, runs
 * `validate`, which refreshes `validValue` and `spelledOut`. Sending reads the same `valueString`,
 * so what was checked is what goes out.
 */
#include "app/Modules/Rollover/ViewModel/RolloverValueViewModel.h"

#include "app/Helper/Extension/DecimalText.h"
#include "app/Helper/Extension/DoubleText.h"
#include "app/Helper/Extension/SpellOut.h"
#include "app/Helper/RandomIdentifier.h"
#include "app/Modules/InitiateTransaction/Common/DataController/RequestBody.h"
#include "app/Modules/Validation/ValidationService.h"
#include "platform/json/Dict.h"
#include "platform/rx/Schedulers.h"

namespace plenwick {

namespace {

constexpr char const* rupee = "₹ ";

// Reads one figure of the folio's current value, picked by member pointer. A missing folio and a
// missing figure both give 0, which then also serves as the limit in `validate`.
double figure(std::optional<FolioDetailModel> const& folio, std::optional<double> SchemeValueModel::*member)
{
    if (!folio)
        return 0;
    return (folio->currentValue.*member).value_or(0);
}

}

RolloverValueViewModel::RolloverValueViewModel(RolloverSchemeModel model)
    : rolloverSchemeModel(std::move(model))
    , approvalKey(makeRandomIdentifier())
{
}

RolloverValueViewModel::~RolloverValueViewModel() = default;

std::string RolloverValueViewModel::schemeName() const
{
    return rolloverSchemeModel.schemeName.value_or("");
}

std::vector<std::string> RolloverValueViewModel::folioNumbers() const
{
    std::vector<std::string> numbers;
    numbers.reserve(rolloverSchemeModel.folioDetails.size());
    // A folio without a number still takes its place as an empty text, so index n here is index n
    // in `folioDetails`. The page relies on this when it turns a picker row into a folio.
    for (auto const& folio : rolloverSchemeModel.folioDetails)
        numbers.push_back(folio.folioNumber.value_or(""));
    return numbers;
}

void RolloverValueViewModel::setFolioDetailModel(std::optional<FolioDetailModel> folio)
{
    // Stored first, because the texts below and the check set off at the end read the figures from
    // this member.
    folioDetailModel_ = std::move(folio);
    folioNumber.setValue(folioDetailModel_ ? folioDetailModel_->folioNumber.value_or("") : "");
    totalUnits.setValue(doubleText(figure(folioDetailModel_, &SchemeValueModel::totalCurrentValueUnits)));
    availableUnits.setValue(freeUnitsText());
    totalAmount.setValue(rupee + doubleText(figure(folioDetailModel_, &SchemeValueModel::totalCurrentValueAmount)));
    availableAmount.setValue(rupee + doubleText(figure(folioDetailModel_, &SchemeValueModel::freeValueAmount)));
    if (!validValue)
        return;
    // A value checked against the previous folio's bounds is checked again; All Units takes
    // the new folio's free units.
    valueString.setValue(valueType == ValueType::allUnits ? freeUnitsText() : valueString.value());
}

std::string RolloverValueViewModel::freeUnitsText() const
{
    return doubleText(figure(folioDetailModel_, &SchemeValueModel::freeValueUnits));
}

void RolloverValueViewModel::bind(rx::Observable<std::string> const& value, ValidationService const& validationService)
{
    // Only the address is kept, so the service must outlive this model. `bind` is meant to run
    // once: a second call would add its subscriptions to the first ones.
    validationService_ = &validationService;
    // Created before the subscriptions, since `validate` returns at once while it is absent. The
    // empty folio set next makes `folioDetailModel()` present, which the page's `folioSelected`
    // requires.
    validValue.emplace(ValidationResult::empty());
    setFolioDetailModel(FolioDetailModel::fromDict(Dict::object()));
    value.subscribe([this](std::string const& text) { valueString.setValue(text); }).disposed(disposeBag_);
    valueString.asObservable().subscribe([this](std::string const& text) { validate(text); }).disposed(disposeBag_);
}

void RolloverValueViewModel::validate(std::string const& text)
{
    if (!validValue || !validationService_)
        return;
    if (valueType == ValueType::amount) {
        // With a free amount of 5000 the check gets 1.0 and 5000 as its bounds. The words are made
        // from the text together with the result, so they depend on the outcome of the check.
        auto result = validationService_->validateAmount(text, 1.0, figure(folioDetailModel_, &SchemeValueModel::freeValueAmount));
        spelledOut.setValue(spellOutTaken(text, result));
        validValue->setValue(result);
        return;
    }
    // Clears the words left from Amount mode, as units are not spelled out.
    spelledOut.setValue("");
    auto const freeUnits = figure(folioDetailModel_, &SchemeValueModel::freeValueUnits);
    // All Units sends the folio's free units as the server gave them, however many decimals.
    validValue->setValue(valueType == ValueType::allUnits ? validationService_->validateReceivedUnits(text, 1.0, freeUnits)
                                                          : validationService_->validateUnits(text, 1.0, freeUnits));
}

double RolloverValueViewModel::amount() const
{
    // `amount` and `units` never both carry the value: "2500" in Amount mode gives 2500 and 0,
    // "12.5" in a units mode gives 0 and 12.5. A text that is not a number counts as 0.
    return valueType == ValueType::amount ? readDecimal(valueString.value()).value_or(0) : 0;
}

double RolloverValueViewModel::units() const
{
    return valueType == ValueType::amount ? 0 : readDecimal(valueString.value()).value_or(0);
}

void RolloverValueViewModel::renewApprovalKey()
{
    approvalKey = makeRandomIdentifier();
}

Dict RolloverValueViewModel::parameters() const
{
    return Dict {
        { "amount", amount() },
        { "folioNumber", folioDetailModel_ ? folioDetailModel_->folioNumber.value_or("") : "" },
        { "rolloverMode", std::string(rawValue(valueType)) },
        { "schemeCode", rolloverSchemeModel.schemeCode.value_or("") },
        { "schemeName", rolloverSchemeModel.schemeName.value_or("") },
        { "units", units() },
    };
}

rx::Observable<RolloverCreateReply> RolloverValueViewModel::approveRollover(std::shared_ptr<MakeRolloverAPI> const& API) const
{
    auto body = parameters();
    // The right side is evaluated first, so the key is derived from the body before the key itself
    // is in it. The same page key and the same entries give the same inputs again on a retry,
    // while a changed value gives different ones.
    body[approvalKeyMember] = approvalKeyFor(approvalKey, body);
    return API->approveRollover(body).observeOn(rx::MainScheduler::instance).map([](RolloverCreateReply reply) {
        // Drops a record that comes with a false flag, so subscribers cannot take a refused
        // request for a created one.
        if (!reply.success)
            reply.payload.reset();
        return reply;
    });
}

}
