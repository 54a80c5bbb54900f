// The folio pages' view models apart from their screens: what reaches the model, and rows that
// do not exist.
#include "app/Modules/FolioCreation/ViewModel/AddTaxResidencyViewModel.h"
#include "app/Modules/FolioCreation/ViewModel/IncomeDetailViewModel.h"
#include "app/Modules/FolioCreation/ViewModel/TaxResidencyViewModel.h"

#include <gtest/gtest.h>

using namespace plenwick;

namespace {

// Drives the income and tax residency view models without a screen: values go in through their
// methods, and results are read back from their public models and text accessors. Callbacks are
// recorded in vectors, which shows both what was announced and that nothing was. Input that cannot
// be used, such as malformed text or a row outside the list, must not put a wrong value in the
// model. Saved entries hold codes, and their display text appears only once the matching list has
// been supplied.
TEST(IncomeDetailViewModel, onlyAWholeNumberIsANetWorth)
{
    struct Case {
        char const* why;
        std::string text;
        std::optional<long long> netWorth;
    };
    Case const cases[] = {
        { "digits", "500000", 500000 },
        { "a sign", "+12", 12 },
        { "a decimal point", "5000.5", std::nullopt },
        { "grouping", "5,000", std::nullopt },
        { "hexadecimal", "0x10", std::nullopt },
        { "a blank", " 5", std::nullopt },
        { "too large to hold", "99999999999999999999", std::nullopt },
        { "a bare sign", "-", std::nullopt },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.why);
        // A new view model for each text, so a refusal cannot carry over to the next case.
        IncomeDetailViewModel viewModel(std::nullopt);
        viewModel.setNetWorth(c.text);
        EXPECT_EQ(viewModel.incomeDetailsModel.netWorth, c.netWorth);
        // Refused and stored are exact opposites. The twenty nines exceed what a long long holds,
        // so they are refused and not clamped.
        EXPECT_EQ(viewModel.isNetWorthRefused(), !c.netWorth);
    }
}

TEST(IncomeDetailViewModel, aSavedCodeThatMatchesNoRowLeavesTheTextEmpty)
{
    IncomeDetailsModel saved;
    saved.taxStatusCode = "99";
    IncomeDetailViewModel viewModel(saved);
    std::vector<bool> validity;
    viewModel.isAllFieldValid = [&](bool valid) { validity.push_back(valid); };
    // The list only knows "01", so the saved "99" finds no text, but the code stays in the model
    // and is not replaced by the one row on offer.
    viewModel.updateSavedTaxValue({ { "01", "Individual" } });
    EXPECT_EQ(viewModel.incomeDetailsModel.taxStatusCode, "99");
    EXPECT_EQ(viewModel.taxStatus(), "");
    viewModel.updateSavedTaxValue({});
    EXPECT_TRUE(validity.empty()) << "nothing changed, nothing told";
}

TEST(TaxResidencyViewModel, rowsOutsideTheListChangeNothing)
{
    AddTaxResidencyModel entry;
    entry.countryName = "Japan";
    TaxResidencyViewModel viewModel({ entry });
    std::vector<bool> told;
    viewModel.taxResidencyValueUpdated = [&](bool hasEntries) { told.push_back(hasEntries); };
    // With a single entry at index 0, 3 and 5 lie past the end and -1 before the start. None of
    // the three calls may change the list or reach the callback.
    viewModel.removeAddTaxResidencyModel(3);
    viewModel.removeAddTaxResidencyModel(-1);
    viewModel.updateTaxResidencyModel(true, 5, entry);
    EXPECT_EQ(viewModel.addTaxResidencyModels().size(), 1u);
    EXPECT_TRUE(told.empty());
    // Removing the only entry is a real change, so the callback fires once, with false because no
    // entries are left.
    viewModel.removeAddTaxResidencyModel(0);
    EXPECT_EQ(told, std::vector<bool> { false });
}

TEST(AddTaxResidencyViewModel, aSavedEntryGetsItsTypeTextBack)
{
    AddTaxResidencyModel saved;
    saved.countryName = "Japan";
    saved.taxIdTypeCode = "TIN";
    saved.taxIdNumber = "J-1";
    AddTaxResidencyViewModel viewModel(saved);
    // The entry has a type code but no type text yet, which is enough to make it invalid until the
    // list of types arrives.
    EXPECT_FALSE(viewModel.validateField());
    viewModel.updateTaxIdType({ { { "Passport Number", "PASSPORT" } }, { { "Tax Identification Number", "TIN" } } });
    EXPECT_EQ(viewModel.taxIdType(), "Tax Identification Number");
    EXPECT_EQ(viewModel.addTaxResidencyModel.taxIdType, "Tax Identification Number");
    EXPECT_TRUE(viewModel.validateField());
    // "Nowhere" stays because it has no code, and "ca" because codes are matched by exact case.
    // India goes in both forms, so its name is enough even without a code.
    auto kept = AddTaxResidencyViewModel::filterCountryList({ { { "US", "United States" } }, { { std::nullopt, "Nowhere" } },
        { { "ca", "lower" } }, { { "IN", "India" } }, { { std::nullopt, "India" } } });
    ASSERT_EQ(kept.size(), 2u) << "only the exact codes US and CA, and India, are left out";
}

}
