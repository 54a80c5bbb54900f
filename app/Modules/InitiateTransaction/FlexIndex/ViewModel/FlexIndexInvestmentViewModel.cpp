/*
 * Keeps the investment part of a request in step with the page: typed texts and mode taps write
 * the model and feed the page's validity. The constructor settles the mode, then bind fills the
 * optional stream members, so it has to run before they are read. The writes sit inside those
 * streams, so a text or tap reaches the model only while its stream has a subscriber. Typed shares
 * and those set by a mode meet in the four share variables, which both sum checks read.
 */
#include "app/Modules/InitiateTransaction/FlexIndex/ViewModel/FlexIndexInvestmentViewModel.h"

#include "app/Helper/Extension/DecimalText.h"
#include "app/Modules/Validation/ValidationService.h"
#include "platform/json/Dict.h"

#include <array>

namespace plenwick {

FlexIndexInvestmentViewModel::FlexIndexInvestmentViewModel(std::optional<FlexIndexInvestmentModel> model)
    : flexIndexInvestmentModel(model ? *model : FlexIndexInvestmentModel::fromDict(Dict::object()))
{
    // Written back into the model, so the plan itself carries "F" and not just the page.
    if (!flexIndexInvestmentModel->investmentMode)
        flexIndexInvestmentModel->investmentMode = "F";
    investmentType.setValue(flexIndexInvestmentModel->investmentMode == std::optional<std::string>("F")
            ? FlexInvestmentType::fixed
            : FlexInvestmentType::flexible);
}

SwitchExecutionEntryModel& FlexIndexInvestmentViewModel::tranche(int index)
{
    // The pointer to the slot is used without a null check, so index has to be 0 to 3. An absent
    // tranche is created in the slot itself, and the returned reference writes straight into the
    // model.
    auto& entry = *flexIndexInvestmentModel->entry(index);
    if (!entry)
        entry = SwitchExecutionEntryModel {};
    return *entry;
}

rx::Variable<std::string>& FlexIndexInvestmentViewModel::percentVariable(int index)
{
    std::array<rx::Variable<std::string>*, 4> all { &firstPercent, &secondPercent, &thirdPercent, &fourthPercent };
    return *all[static_cast<size_t>(index)];
}

// Overwrites all four shares and leaves the levels alone. A tap on the mode already chosen does
// the same, so typed shares of 40/30/20/10 go back to 0 when Flexible is tapped again.
void FlexIndexInvestmentViewModel::chooseMode(std::string const& mode, FlexInvestmentType type, std::string const& share)
{
    flexIndexInvestmentModel->investmentMode = mode;
    // Shares first, so that the validity never passes through the new mode with the old shares.
    for (int index = 0; index < 4; ++index) {
        percentVariable(index).setValue(share);
        tranche(index).switchPercentage = readDecimal(share);
    }
    // Going from Fixed to Flexible, the validity thus meets four shares of 0 and is false at once.
    // With the type set first it would see 25/25/25/25, which passes the share rules, and could
    // report a valid plan for a moment.
    investmentType.setValue(type);
}

void FlexIndexInvestmentViewModel::bind(Input const& input, ValidationService const& validationService)
{
    // The streams keep this pointer and `this`, so the service and the view model both have to
    // outlive the subscriptions.
    auto const* rules = &validationService;
    std::array<rx::Observable<std::string>, 4> percents { input.percent.firstPercent, input.percent.secondPercent,
        input.percent.thirdPercent, input.percent.fourthPercent };
    std::array<std::optional<rx::Observable<ValidationResult>>*, 4> percentResults { &validatedFirstPercent,
        &validatedSecondPercent, &validatedThirdPercent, &validatedFourthPercent };
    std::array<rx::Observable<std::string>, 4> levels { input.amount.firstAmount, input.amount.secondAmount,
        input.amount.thirdAmount, input.amount.fourthAmount };
    std::array<std::optional<rx::Observable<ValidationResult>>*, 4> levelResults { &validatedFirstAmount,
        &validatedSecondAmount, &validatedThirdAmount, &validatedFourthAmount };
    // Each map both stores the text and judges it; shareReplay lets several subscribers share one
    // run and gives a late one the last result. Text that reads as no number clears the stored
    // value. allFieldValid subscribes to the level results but takes the shares from the
    // variables, so typed shares count only while the percent results are subscribed to.
    for (int index = 0; index < 4; ++index) {
        *percentResults[static_cast<size_t>(index)] = percents[static_cast<size_t>(index)]
                                                          .map([this, rules, index](std::string const& text) {
                                                              percentVariable(index).setValue(text);
                                                              tranche(index).switchPercentage = readDecimal(text);
                                                              return rules->validatePercent(text);
                                                          })
                                                          .shareReplay(1);
        *levelResults[static_cast<size_t>(index)] = levels[static_cast<size_t>(index)]
                                                        .map([this, rules, index](std::string const& text) {
                                                            tranche(index).sensexLevelForSwitch = readDecimal(text);
                                                            return rules->validateSensexValue(text);
                                                        })
                                                        .shareReplay(1);
    }
    validatedSum = rx::combineLatest(firstPercent.asObservable(), secondPercent.asObservable(), thirdPercent.asObservable(),
        fourthPercent.asObservable(),
        [rules](std::string const& a, std::string const& b, std::string const& c, std::string const& d) {
            return rules->validatePercentSum(a, b, c, d);
        })
                       .shareReplay(1);
    // The shares as the sum sees them must each pass their own rule too: 80/10/5/5 adds up to
    // 100 but is no flexible plan.
    auto sharesValid = rx::combineLatest(firstPercent.asObservable(), secondPercent.asObservable(),
        thirdPercent.asObservable(), fourthPercent.asObservable(),
        [rules](std::string const& a, std::string const& b, std::string const& c, std::string const& d) {
            bool each = true;
            for (auto const* share : { &a, &b, &c, &d })
                each = each && rules->validatePercent(*share).isValid();
            return each && rules->validatePercentSum(a, b, c, d).isValid();
        });
    // Nothing comes out until all four level fields have sent a text. Fixed mode ignores the
    // shares; in flexible mode 40/30/20/10 passes with valid levels, while 40/30/20/20 fails with
    // a sum of 110.
    allFieldValid = rx::combineLatest(*validatedFirstAmount, *validatedSecondAmount, *validatedThirdAmount,
        *validatedFourthAmount, sharesValid, investmentType.asObservable(),
        [](ValidationResult const& l1, ValidationResult const& l2, ValidationResult const& l3, ValidationResult const& l4,
            bool shares, FlexInvestmentType type) {
            bool levels = l1.isValid() && l2.isValid() && l3.isValid() && l4.isValid();
            return levels && (type == FlexInvestmentType::fixed || shares);
        })
                        .distinctUntilChanged()
                        .shareReplay(1);
    // The mode changes inside the map, so share() matters: without it two subscribers would run
    // chooseMode twice for a single tap.
    fixedObserverable = input.tap.fixedTap
                            .map([this](rx::Unit) {
                                chooseMode("F", FlexInvestmentType::fixed, "25");
                                return flexIndexInvestmentModel->investmentMode == std::optional<std::string>("F");
                            })
                            .share();
    flexibleObserverable = input.tap.flexibleTap
                               .map([this](rx::Unit) {
                                   chooseMode("V", FlexInvestmentType::flexible, "0");
                                   return flexIndexInvestmentModel->investmentMode == std::optional<std::string>("V");
                               })
                               .share();
}

}
