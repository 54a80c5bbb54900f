/*
 * Holds the choices of the contributor filter and supplies the rows to choose from. Each row
 * carries a typed value, and that type decides which choice it belongs to: choose stores it twice,
 * in the plain field and in the model, while isChosen compares a row with the plain field alone.
 */
#include "app/Modules/Dashboard/ViewModel/ContributorChangeFilterViewModel.h"

#include "platform/store/LocalizationTable.h"

namespace plenwick {

void ContributorChangeFilterViewModel::choose(FrequencyFilter period)
{
    frequencyFilter = period;
    // With no model only the plain field changes; a model is not created here.
    if (contributorChangefilterModel)
        contributorChangefilterModel->frequencyFilter = period;
}

void ContributorChangeFilterViewModel::choose(NumberOfContributors count)
{
    numberOfContributors = count;
    if (contributorChangefilterModel)
        contributorChangefilterModel->numberOfContributors = count;
}

// While nothing is chosen the optional equals no value, so every radio is off. A row that holds
// neither type is never on.
bool ContributorChangeFilterViewModel::isChosen(ContributionChangeFilterType const& row) const
{
    if (auto const* period = std::get_if<FrequencyFilter>(&row.value))
        return frequencyFilter == *period;
    if (auto const* count = std::get_if<NumberOfContributors>(&row.value))
        return numberOfContributors == *count;
    return false;
}

std::vector<ContributionChangeSection> ContributorChangeFilterViewModel::populateSections()
{
    // Only the unit is looked up for translation, with singular and plural as separate keys; the
    // digit is put in front, as in "3" and "Months".
    auto period = [](char const* digit, char const* unit, FrequencyFilter value) {
        return ContributionChangeFilterType { std::string(digit) + " " + store::localizedString(unit), value };
    };
    return {
        { "View Data",
            std::vector<ContributionChangeFilterType> { period("1", "Month", FrequencyFilter::month1), period("3", "Months", FrequencyFilter::month3),
                period("6", "Months", FrequencyFilter::month6), period("1", "Year", FrequencyFilter::year1),
                period("3", "Years", FrequencyFilter::year3), period("5", "Years", FrequencyFilter::year5) } },
        { "Schemes",
            std::vector<ContributionChangeFilterType> { { "Top 3 Contributors", NumberOfContributors::topThree },
                { "Top 5 Contributors", NumberOfContributors::topFive } } },
    };
}

}
