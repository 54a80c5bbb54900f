// The folio review's summary rows: what each shows of its part, which rows hide, and the height
// the shown rows take.
#include "app/CustomViews/DarkContentLabel.h"
#include "app/CustomViews/LightContentLabel.h"
#include "app/Modules/FolioCreation/View/Cell/ReviewIncomeDetailTableViewCell.h"
#include "app/Modules/FolioCreation/View/Cell/ReviewNomineeDetailTableViewCell.h"
#include "app/Modules/FolioCreation/View/Cell/ReviewPEPandFATCATableViewCell.h"
#include "app/Modules/FolioCreation/View/Cell/ReviewTaxReidencyTableViewCell.h"
#include "app/Modules/InitiateTransaction/CustomCell/ReviewCellHeight.h"
#include "app/Storyboards/AppStoryboard.h"
#include "platform/ui/Nib.h"
#include "platform/ui/StackView.h"

#include <gtest/gtest.h>

using namespace plenwick;

namespace {

// Loads the review's summary cells from their nibs, configures them with view models built around
// plain models, and checks label texts, hidden rows and measured heights. Most tests configure the
// same cell more than once, as happens to a reused table cell, so a later summary must overwrite
// or hide what an earlier one left. Heights are taken from a separate cell for each summary and
// compared only with each other, which shows that hidden rows take up no room without fixing a
// number of points.
template<class Cell>
std::shared_ptr<Cell> loaded(char const* identifier)
{
    // Runs on every load, so registering the storyboards has to tolerate being repeated.
    registerAllStoryboards();
    auto cell = ui::Nib::load<Cell>(identifier);
    // An ASSERT cannot be used in a function that returns a value, so this only records the
    // failure, and the tests check the pointer themselves before using it.
    EXPECT_TRUE(cell) << identifier;
    return cell;
}

/// The height the review gives a row: a cell of its own, configured, then measured.
template<class Cell, class Summary>
double heightFor(char const* identifier, Summary const& summary)
{
    auto cell = loaded<Cell>(identifier);
    cell->configureCellFor(summary);
    return reviewCellHeight(*cell);
}

// Sets only the two fields the row shows. A percentage of nullopt stands for a share that was not
// filled in.
NomineeDetailsModel nomineeNamed(std::string name, std::optional<long long> percentage)
{
    NomineeDetailsModel model;
    model.nomineeName = std::move(name);
    model.percentage = percentage;
    return model;
}

TEST(FolioReviewCells, incomeShowsEitherTheSlabOrTheNetWorthWithItsDate)
{
    auto cell = loaded<ReviewIncomeDetailTableViewCell>("ReviewIncomeDetailTableViewCell");
    ASSERT_TRUE(cell);
    // No net worth is set, and that is what makes the cell show the slab row and hide both net
    // worth rows.
    IncomeDetailsModel slab { .taxStatus = "Individual", .occupation = "Service", .annualIncome = "5 - 10 Lakhs" };
    cell->configureCellFor(IncomeDetailCellViewModel { slab });
    EXPECT_EQ(cell->annualIncomeLabel->text(), std::optional<std::string>("5 - 10 Lakhs"));
    EXPECT_FALSE(cell->annualIncomeView->isHidden());
    EXPECT_TRUE(cell->netWorthView->isHidden());
    EXPECT_TRUE(cell->netWorthDateView->isHidden());

    IncomeDetailsModel worth { .taxStatus = "Individual", .netWorthDate = "05-Mar-2024", .netWorth = 2500000 };
    // The same cell now gets the other kind of income, so the slab row has to hide again and the
    // net worth rows have to come back.
    cell->configureCellFor(IncomeDetailCellViewModel { worth });
    // The amount is written without grouping, with the currency sign and a space in front.
    EXPECT_EQ(cell->netWorthLabel->text(), std::optional<std::string>("₹ 2500000"));
    EXPECT_EQ(cell->netWorthDateLabel->text(), std::optional<std::string>("05-Mar-2024"));
    // This model has no occupation, so the label must be cleared; otherwise "Service" from the
    // first summary would still stand there.
    EXPECT_EQ(cell->occupationLabel->text(), std::optional<std::string>(""));
    EXPECT_TRUE(cell->annualIncomeView->isHidden());
    EXPECT_FALSE(cell->netWorthView->isHidden());
    // The slab takes one row and the net worth takes two, its amount and its date, so the second
    // summary must measure taller.
    EXPECT_GT(heightFor<ReviewIncomeDetailTableViewCell>("ReviewIncomeDetailTableViewCell", IncomeDetailCellViewModel { worth }),
        heightFor<ReviewIncomeDetailTableViewCell>("ReviewIncomeDetailTableViewCell", IncomeDetailCellViewModel { slab }))
        << "two rows in place of one";

    // A summary without a net worth still gives a text, with zero as the amount.
    EXPECT_EQ(IncomeDetailCellViewModel {}.netWorth(), "₹ 0");
}

TEST(FolioReviewCells, thePepDeclarationReadsNotApplicableForNone)
{
    auto cell = loaded<ReviewPEPandFATCATableViewCell>("ReviewPEPandFATCATableViewCell");
    ASSERT_TRUE(cell);
    // Only NONE is translated for display; the other status is shown as its raw code. Both go
    // through one cell, so the second text has to replace the first.
    for (auto [status, shown] : { std::pair { "NONE", "Not Applicable" }, std::pair { "POLITICALLY_RELATED", "POLITICALLY_RELATED" } }) {
        cell->configureCellFor(PepAndFatcaCellViewModel { FatcaDetailsModel { .birthCountryName = "India", .politicalStatus = status } });
        EXPECT_EQ(cell->pepStatusLabel->text(), std::optional<std::string>(shown));
        EXPECT_EQ(cell->countryLabel->text(), std::optional<std::string>("India"));
    }
}

TEST(FolioReviewCells, residenciesShowUpToFourAndNoneReadsNA)
{
    auto cell = loaded<ReviewTaxReidencyTableViewCell>("ReviewTaxReidencyTableViewCell");
    ASSERT_TRUE(cell);
    std::vector<AddTaxResidencyModel> five;
    for (auto country : { "United States", "Canada", "Singapore", "Japan", "France" })
        five.push_back(AddTaxResidencyModel { .countryName = country });
    // The cell has four rows for five countries: Japan, the fourth, is shown in the last row, and
    // France is left out.
    cell->configureCellFor(TaxResidencyDetailCellViewModel { five });
    EXPECT_EQ(cell->taxResidencyTitleLabel1->text(), std::optional<std::string>("Tax Residency Country 1"));
    EXPECT_EQ(cell->taxReidency4Label->text(), std::optional<std::string>("Japan"));
    EXPECT_FALSE(cell->taxReidency4View->isHidden());

    // Without residencies the first row stays and carries "NA" in its title, with its value
    // cleared. Rows two to four, filled a moment ago, must hide.
    cell->configureCellFor(TaxResidencyDetailCellViewModel {});
    EXPECT_EQ(cell->taxResidencyTitleLabel1->text(), std::optional<std::string>("NA"));
    EXPECT_EQ(cell->taxReidency1Label->text(), std::optional<std::string>(""));
    EXPECT_FALSE(cell->taxReidency1View->isHidden());
    for (auto* row : { cell->taxReidency2View.get(), cell->taxReidency3View.get(), cell->taxReidency4View.get() })
        EXPECT_TRUE(row->isHidden());
    EXPECT_LT(heightFor<ReviewTaxReidencyTableViewCell>("ReviewTaxReidencyTableViewCell", TaxResidencyDetailCellViewModel {}),
        heightFor<ReviewTaxReidencyTableViewCell>("ReviewTaxReidencyTableViewCell", TaxResidencyDetailCellViewModel { five }));
}

TEST(FolioReviewCells, nomineesShowTheirSharesAndNoneReadsNA)
{
    auto cell = loaded<ReviewNomineeDetailTableViewCell>("ReviewNomineeDetailTableViewCell");
    ASSERT_TRUE(cell);
    // Two nominees fill two of the three blocks, so the third hides.
    cell->configureCellFor(NomineeDetailCellViewModel { { nomineeNamed("Ravi Rao", 50), nomineeNamed("Anya Rao", 50) } });
    EXPECT_EQ(cell->nomineeName1TitleLabel1->text(), std::optional<std::string>("First Nominee Name"));
    EXPECT_EQ(cell->nomineeName2Label->text(), std::optional<std::string>("Anya Rao"));
    EXPECT_EQ(cell->allocation1Label->text(), std::optional<std::string>("50 %"));
    EXPECT_EQ(cell->allocation2Label->text(), std::optional<std::string>("50 %"));
    EXPECT_FALSE(cell->nominee2View->isHidden());
    EXPECT_TRUE(cell->nominee3View->isHidden());

    // No view model is not the same as an empty one: nullopt returns without touching the cell, so
    // the second share still reads "50 %".
    cell->configureCellFor(std::nullopt);
    EXPECT_EQ(cell->allocation2Label->text(), std::optional<std::string>("50 %")) << "no view model leaves the cell";

    // An empty view model does reset the cell. The first name row stays to show "NA", while its
    // share row hides, since there is no share to give.
    cell->configureCellFor(NomineeDetailCellViewModel {});
    EXPECT_EQ(cell->nomineeName1TitleLabel1->text(), std::optional<std::string>("NA"));
    EXPECT_EQ(cell->allocation1Label->text(), std::optional<std::string>(""));
    EXPECT_TRUE(cell->firstAllocatedProportionView->isHidden());
    EXPECT_TRUE(cell->nominee2View->isHidden());
    auto two = NomineeDetailCellViewModel { { nomineeNamed("Ravi Rao", 50), nomineeNamed("Anya Rao", 50) } };
    EXPECT_LT(heightFor<ReviewNomineeDetailTableViewCell>("ReviewNomineeDetailTableViewCell", NomineeDetailCellViewModel {}),
        heightFor<ReviewNomineeDetailTableViewCell>("ReviewNomineeDetailTableViewCell", two));

    // A nominee without a percentage reads as zero and not as blank.
    EXPECT_EQ((NomineeDetailCellViewModel { { nomineeNamed("Ravi Rao", std::nullopt) } }.allocatedPropotion1()), "0 %");
}

}
