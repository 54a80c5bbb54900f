// FlexIndexInvestmentViewModel.h - the flex-index investment page: the mode and the four
// tranches' levels and shares.
#pragma once

#include "app/Helper/Enums/FlexInvestmentType.h"
#include "app/Modules/InitiateTransaction/FlexIndex/Model/FlexIndexInvestmentModel.h"
#include "app/Modules/Validation/ValidationResult.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Subjects.h"
#include "platform/rx/Unit.h"

#include <optional>
#include <string>

namespace plenwick {

class ValidationService;

/// Edits the request's investment part in place. Fixed ("F") splits the amount into four
/// shares of 25; Flexible ("V") takes typed shares, each from 10 to 70 and together 100. Every
/// level must be a whole multiple of 100.
class FlexIndexInvestmentViewModel {
public:
    struct Percent {
        rx::Observable<std::string> firstPercent;
        rx::Observable<std::string> secondPercent;
        rx::Observable<std::string> thirdPercent;
        rx::Observable<std::string> fourthPercent;
    };
    /// The index levels, first to fourth tranche.
    struct Amount {
        rx::Observable<std::string> firstAmount;
        rx::Observable<std::string> secondAmount;
        rx::Observable<std::string> thirdAmount;
        rx::Observable<std::string> fourthAmount;
    };
    struct Tap {
        rx::Observable<rx::Unit> fixedTap;
        rx::Observable<rx::Unit> flexibleTap;
    };
    struct Input {
        Percent percent;
        Amount amount;
        Tap tap;
    };

    /// A plan without mode becomes fixed; any code but "F" opens flexible.
    explicit FlexIndexInvestmentViewModel(std::optional<FlexIndexInvestmentModel> model);
    FlexIndexInvestmentViewModel(FlexIndexInvestmentViewModel const&) = delete;
    FlexIndexInvestmentViewModel& operator=(FlexIndexInvestmentViewModel const&) = delete;

    /// Four levels pass, and in flexible mode the four shares pass and add up to 100.
    std::optional<rx::Observable<bool>> allFieldValid;
    std::optional<rx::Observable<bool>> fixedObserverable;
    std::optional<rx::Observable<bool>> flexibleObserverable;
    std::optional<rx::Observable<ValidationResult>> validatedFirstPercent;
    std::optional<rx::Observable<ValidationResult>> validatedSecondPercent;
    std::optional<rx::Observable<ValidationResult>> validatedThirdPercent;
    std::optional<rx::Observable<ValidationResult>> validatedFourthPercent;
    /// The share texts as the sum rule sees them (a mode tap sets them, not the fields).
    rx::Variable<std::string> firstPercent { "" };
    rx::Variable<std::string> secondPercent { "" };
    rx::Variable<std::string> thirdPercent { "" };
    rx::Variable<std::string> fourthPercent { "" };
    std::optional<rx::Observable<ValidationResult>> validatedFirstAmount;
    std::optional<rx::Observable<ValidationResult>> validatedSecondAmount;
    std::optional<rx::Observable<ValidationResult>> validatedThirdAmount;
    std::optional<rx::Observable<ValidationResult>> validatedFourthAmount;
    std::optional<rx::Observable<ValidationResult>> validatedSum;
    rx::Variable<FlexInvestmentType> investmentType { FlexInvestmentType::fixed };
    std::optional<FlexIndexInvestmentModel> flexIndexInvestmentModel;

    void bind(Input const& input, ValidationService const& validationService);

private:
    SwitchExecutionEntryModel& tranche(int index);
    void chooseMode(std::string const& mode, FlexInvestmentType type, std::string const& share);
    rx::Variable<std::string>& percentVariable(int index);
};

}
