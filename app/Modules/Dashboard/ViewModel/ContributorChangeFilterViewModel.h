// ContributorChangeFilterViewModel.h - the contributor filter's period and number of schemes.
#pragma once

#include "app/Helper/Enums/FrequencyFilter.h"
#include "app/Helper/Enums/NumberOfContributors.h"

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace plenwick {

struct ContributorFilterModel {
    std::optional<FrequencyFilter> frequencyFilter;
    std::optional<NumberOfContributors> numberOfContributors;

    bool operator==(ContributorFilterModel const&) const = default;
};

/// One radio row: its title and the request value it stands for.
struct ContributionChangeFilterType {
    std::optional<std::string> name;
    std::variant<std::monostate, FrequencyFilter, NumberOfContributors> value;

    bool operator==(ContributionChangeFilterType const&) const = default;
};

struct ContributionChangeSection {
    std::optional<std::string> name;
    std::optional<std::vector<ContributionChangeFilterType>> items;
};

struct ContributorChangeFilterViewModel {
    /// What Done hands back; every choice is written here and in the two fields below.
    std::optional<ContributorFilterModel> contributorChangefilterModel = ContributorFilterModel {};
    std::optional<FrequencyFilter> frequencyFilter;
    std::optional<NumberOfContributors> numberOfContributors;

    void choose(FrequencyFilter period);
    void choose(NumberOfContributors count);
    /// Whether a row's radio is on.
    bool isChosen(ContributionChangeFilterType const& row) const;
    /// "View Data": 1 Month … 5 Years; "Schemes": Top 3 and Top 5 Contributors.
    static std::vector<ContributionChangeSection> populateSections();
};

}
