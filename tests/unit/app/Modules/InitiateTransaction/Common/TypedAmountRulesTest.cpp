// Every amount page takes only what can be sent as typed: money with at most two decimals, units
// with three, no sign, no exponent, no blank, more than zero and within the page's maximum.
#include "app/Helper/Extension/DecimalText.h"
#include "app/Modules/InitiateTransaction/Common/ViewModel/PlanAmountRule.h"
#include "app/Modules/InitiateTransaction/Purchase/ViewModel/PurchaseSchemeViewModel.h"
#include "app/Modules/InitiateTransaction/Redemption/ViewModel/RedeemSelectValueViewModel.h"
#include "app/Modules/InitiateTransaction/SIP/ViewModel/SipAmountRules.h"
#include "app/Modules/InitiateTransaction/Switch/ViewModel/SelectAmountViewModel.h"
#include "app/Modules/Validation/Validation.h"
#include "tests/support/ValidationResultPrinter.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace plenwick;

namespace {

// Runs one list of typed texts through the amount check of each page, so that the pages agree on
// what may be sent. A page brings its check as a function with its limits already bound, and says
// whether it takes money or units. A text says whether it is sendable as either. The test crosses
// the two tables, 9 pages by 8 texts, and derives the expected answer of each pair from these
// flags.
struct PageRule {
    char const* page;
    TypedQuantity quantity;
    /// Whether the page's limits take paise at all (a plan's multiple of ₹ 1 does not).
    bool takesPaise;
    std::function<ValidationResult(std::string const&)> check;
};

// The verdicts are kept apart because the same text can pass as units and fail as money. hasPaise
// marks a fractional part and matters just where the text is otherwise sendable.
struct Typed {
    std::string text;
    bool sendableAsMoney;
    bool sendableAsUnits;
    bool hasPaise;
};

TEST(TypedAmountRules, everyAmountPageRefusesWhatWouldNotBeSentAsTyped)
{
    // The lambda below captures this pointer by value and so shares ownership of the view model,
    // while the validation service is captured by reference and must outlive the table.
    auto purchase = std::make_shared<PurchaseSchemeViewModel>(std::nullopt);
    auto const& validation = Validation::sharedValidationService();
    // Limits wide enough for a plain 1100.1; the holdings are ₹ 2,00,000 and 5,000 units.
    std::vector<PageRule> const pages = {
        { "redemption by amount, no minimum sent", TypedQuantity::money, true,
            [](std::string const& text) { return RedeemSelectValueViewModel::validateAmount(text, RedeemValidationModel {}, 200000); } },
        { "redemption by units", TypedQuantity::units, true,
            [](std::string const& text) { return RedeemSelectValueViewModel::validateUnits(text, 0, 5000); } },
        { "switch by amount", TypedQuantity::money, true,
            [](std::string const& text) { return SelectAmountViewModel::validateAmount(text, 0, 200000, 0, false); } },
        { "purchase, no limits yet", TypedQuantity::money, true, [purchase](std::string const& text) { return purchase->validateAmount(text); } },
        { "SIP instalment and top-up", TypedQuantity::money, true,
            [](std::string const& text) { return validateSipAmount(text, 0, 0.01, false); } },
        { "STP and SWP instalment", TypedQuantity::money, false,
            [](std::string const& text) { return checkPlanAmount(text, [] { return PlanAmountLimits { 0, 0, 1 }; }); } },
        { "instant redemption and rollover by amount", TypedQuantity::money, true,
            [&validation](std::string const& text) { return validation.validateAmount(text, 0, 200000); } },
        { "rollover by units", TypedQuantity::units, true,
            [&validation](std::string const& text) { return validation.validateUnits(text, 0, 5000); } },
        { "flex index registration", TypedQuantity::money, true,
            [&validation](std::string const& text) { return validation.validateMultipleAmount(text, 0, largestTypedAmount, 1); } },
    };
    // "1100.129" separates the two quantities: three decimals suit units but not money. The 23
    // nines are well formed but too large, and are refused even by the purchase page that has no
    // limits yet.
    std::vector<Typed> const texts = {
        { "1100.129", false, true, true },
        { "1100.1", true, true, true },
        { "1100", true, true, false },
        { "-50", false, false, false },
        { "1e5", false, false, false },
        { std::string(23, '9'), false, false, false },
        { " 100", false, false, false },
        { "0", false, false, false },
    };
    for (auto const& page : pages) {
        for (auto const& typed : texts) {
            SCOPED_TRACE(std::string(page.page) + ": \"" + typed.text + "\"");
            // Picks the column that belongs to the page's quantity.
            bool sendable = page.quantity == TypedQuantity::money ? typed.sendableAsMoney : typed.sendableAsUnits;
            auto result = page.check(typed.text);
            // For "1100.1" the STP and SWP page must refuse: the text is sendable as money, but it
            // has paise and the page takes none. "1100" passes there, and both texts pass on the
            // other money pages.
            EXPECT_EQ(result.isValid(), sendable && (page.takesPaise || !typed.hasPaise)) << result.message();
            if (!result.isValid()) {
                EXPECT_NE(result.message(), "") << "a refusal says why, before Next is enabled";
            }
        }
    }
}

}
