/*
 * Holds the target scheme and the amount, and decides when the page is complete. A scheme enters
 * through updateSchemeData, which closes the page until schemeValidations brings its limits; the
 * reply then judges the amount text again. Amount text goes through judgeAmount, which updates the
 * model, the spelled-out text and the verdict. allFieldValid joins name, code, limits and verdict.
 */
#include "app/Modules/InitiateTransaction/FlexIndex/ViewModel/FlexIndexTargetViewModel.h"

#include "app/Helper/Extension/DecimalText.h"
#include "app/Helper/Extension/DoubleText.h"
#include "app/Helper/Extension/SpellOut.h"
#include "app/Modules/InitiateTransaction/Common/Model/SchemeModel.h"
#include "app/Modules/InitiateTransaction/Common/ViewModel/SchemeCellViewModel.h"
#include "app/Modules/Validation/Validation.h"
#include "platform/rx/Schedulers.h"
#include "platform/store/LocalizationTable.h"

#include <cctype>

namespace plenwick {

FlexIndexTargetViewModel::FlexIndexTargetViewModel(std::optional<PurchaseSchemeModel> model)
    : purchaseSchemeModel(model.value_or(PurchaseSchemeModel {}))
{
    if (purchaseSchemeModel.amount)
        amount.setValue(doubleText(*purchaseSchemeModel.amount));
    schemeModelChanged();
}

void FlexIndexTargetViewModel::schemeModelChanged()
{
    schemeName.setValue(purchaseSchemeModel.schemeName.value_or(""));
    schemeCode.setValue(purchaseSchemeModel.schemeCode.value_or(""));
}

void FlexIndexTargetViewModel::bind(Input const& input)
{
    // Has to come before allFieldValid is built, which takes its observable from whatever
    // schemeName holds at that time.
    schemeName = input.schemeName;
    input.amount.subscribe([this](std::string const& text) { judgeAmount(text); }).disposed(disposeBag_);
    validatedAmountObservable = verdict_.asObservable();
    allFieldValid = rx::combineLatest(schemeName.asObservable(), schemeCode.asObservable(),
        isValidationModelValid.asObservable(), verdict_.asObservable(),
        [](std::string const& name, std::string const& code, bool validated, ValidationResult const& verdict) {
            return !name.empty() && !code.empty() && validated && verdict.isValid();
        })
                        .distinctUntilChanged()
                        .shareReplay(1);
}

void FlexIndexTargetViewModel::emptyAmount()
{
    judgeAmount("");
}

// Only a fresh pick (chosenNow) drops the amount text. The reply with the limits judges
// amountText_ again, so clearing it keeps a former target's amount from being accepted under the
// new limits. Raising the generation turns away replies still on their way.
void FlexIndexTargetViewModel::updateSchemeData(SchemeModel const& schemeModel, bool chosenNow)
{
    purchaseSchemeModel.schemeName = schemeModel.schemeName;
    schemeModelChanged();
    purchaseSchemeModel.schemeCode = schemeModel.schemeCode;
    schemeModelChanged();
    purchaseSchemeModel.schemeType = schemeModel.schemeType;
    schemeModelChanged();
    ++targetGeneration_;
    isValidationModelValid.setValue(false);
    if (!chosenNow)
        return;
    amountText_.clear();
    verdict_.setValue(ValidationResult::empty());
}

std::optional<SchemeModel> FlexIndexTargetViewModel::filterSchemeWithSchemeCode(
    std::vector<SchemeCellViewModel> const& schemeCellVMs, std::string const& schemeCode)
{
    // A row without a code counts as having an empty one, and the first match wins.
    for (auto const& row : schemeCellVMs) {
        if (row.schemeModel.schemeCode.value_or("") == schemeCode)
            return row.schemeModel;
    }
    return std::nullopt;
}

rx::Observable<FlexIndexValidationReply> FlexIndexTargetViewModel::schemeValidations(
    std::shared_ptr<MakeFlexIndexTransactionAPI> const& API, TransactType transactionType, std::string const& folioNumber)
{
    // Asked at generation 1, with another target then raising it to 2, a late reply finds 1
    // against 2: it leaves the limits and the verdict alone but is still passed on to the
    // subscriber.
    int generation = targetGeneration_;
    isValidationModelValid.setValue(false);
    auto ask = check_.asking(folioNumber, sourceSchemeCode);
    return settlingAsk(API->schemeValidation(sourceSchemeCode.value_or(""), transactionType, folioNumber, schemeCode.value())
                           .observeOn(rx::MainScheduler::instance),
        [this, ask] { check_.settled(ask); })
        .map([this, generation](FlexIndexValidationReply const& reply) {
            // Limits asked for an earlier target do not open the amount of this one.
            if (generation == targetGeneration_) {
                // The limits have to be stored before judgeAmount, which reads them. A failed
                // reply or one without a payload clears them and keeps the page closed.
                schemeValidationModel = reply.success ? reply.payload : std::nullopt;
                isValidationModelValid.setValue(schemeValidationModel.has_value());
                judgeAmount(amountText_);
            }
            return reply;
        });
}

bool FlexIndexTargetViewModel::needsCheckAgain(std::optional<std::string> const& folioNumber) const
{
    // Without a target code there is nothing to ask about, whatever check_ says.
    return !schemeCode.value().empty() && check_.needsAgain(isValidationModelValid.value(), folioNumber, sourceSchemeCode);
}

// Text that fails without being empty leaves the earlier amount in the model: after an accepted
// 5000, "5000x" keeps 5000 while the verdict fails. The verdict goes out last, so its listeners
// find the model already updated.
void FlexIndexTargetViewModel::judgeAmount(std::string const& text)
{
    amountText_ = text;
    auto result = validateAmount(text);
    if (result.isValid()) {
        purchaseSchemeModel.amount = readDecimal(text);
        schemeModelChanged();
    } else if (text.empty()) {
        // An empty field sends no amount: a draft saved now keeps none behind it.
        purchaseSchemeModel.amount.reset();
    }
    verdict_.setValue(result);
}

ValidationResult FlexIndexTargetViewModel::validateAmount(std::string const& text)
{
    auto result = amountResult(text);
    spelledOut.setValue(spellOutTaken(text, result));
    return result;
}

ValidationResult FlexIndexTargetViewModel::amountResult(std::string const& text) const
{
    if (text.empty())
        return ValidationResult::empty();
    bool hasSpace = false;
    bool hasLetter = false;
    // unsigned char matters: isspace and isalpha are undefined for most negative values, which
    // bytes beyond ASCII can be as plain char. The letter test also turns away "1e5", whatever
    // readDecimal makes of it.
    for (unsigned char c : text) {
        hasSpace = hasSpace || std::isspace(c);
        hasLetter = hasLetter || std::isalpha(c);
    }
    if (hasSpace)
        return ValidationResult::failed(store::localizedString("Spaces are not allowed"));
    // Text that reads as no number ("1,000", "1.2.3") is no amount.
    if (hasLetter || !readDecimal(text))
        return ValidationResult::failed(store::localizedString("Only numbers are allowed"));
    // Limits that read as no number count as absent.
    auto limit = [this](std::optional<std::string> FlexIndexValidationModel::*field, double fallback) {
        // The member pointer picks which limit to read. A minAmount of "5000" is passed on as
        // 5000, while "1,000" reads as no number and becomes the fallback 0.
        if (!schemeValidationModel || !(*schemeValidationModel.*field))
            return fallback;
        return readDecimal(*(*schemeValidationModel.*field)).value_or(fallback);
    };
    return Validation::sharedValidationService().validateMultipleAmount(text, limit(&FlexIndexValidationModel::minAmount, 0),
        largestTypedAmount, limit(&FlexIndexValidationModel::multiples, 1));
}

}
