#include "app/Helper/Enums/RawValue.h"

#include "app/Helper/Enums/DayName.h"
#include "app/Helper/Enums/DetailsType.h"
#include "app/Helper/Enums/EndingType.h"
#include "app/Helper/Enums/FlexInvestmentType.h"
#include "app/Helper/Enums/FrequencyFilter.h"
#include "app/Helper/Enums/FrequencyType.h"
#include "app/Helper/Enums/InvestmentOption.h"
#include "app/Helper/Enums/InvestorType.h"
#include "app/Helper/Enums/LearnTypes.h"
#include "app/Helper/Enums/NumberOfContributors.h"
#include "app/Helper/Enums/PaymentModeEnum.h"
#include "app/Helper/Enums/RegistrationType.h"
#include "app/Helper/Enums/STPType.h"
#include "app/Helper/Enums/ThroughDistributor.h"
#include "app/Helper/Enums/ValueType.h"

#include <gtest/gtest.h>

#include <cctype>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace plenwick;

// Checks the whole list of cases: declaration order, the raw value of each, construction
// from each, and that a text differing only in letter case constructs nothing.
template<class Enum>
void expectRawValues(std::vector<std::pair<Enum, std::string>> const& expected)
{
    ASSERT_EQ(std::size(RawValues<Enum>::table), expected.size()) << "every case, none more";
    for (size_t index = 0; index < expected.size(); ++index) {
        auto const& [value, raw] = expected[index];
        SCOPED_TRACE(raw);
        EXPECT_EQ(static_cast<size_t>(value), index) << "declaration order";
        EXPECT_EQ(rawValue(value), raw);
        EXPECT_EQ(fromRawValue<Enum>(raw), value);
        for (auto changeCase : { ::tolower, ::toupper }) {
            std::string other = raw;
            for (char& c : other)
                c = static_cast<char>(changeCase(static_cast<unsigned char>(c)));
            bool isAnotherRawValue = false;
            for (auto const& each : expected)
                isAnotherRawValue = isAnotherRawValue || each.second == other;
            if (!isAnotherRawValue) {
                EXPECT_EQ(fromRawValue<Enum>(other), std::nullopt) << other;
            }
        }
    }
}

TEST(RawValue, sharedEnumsCarryTheServerTexts)
{
    expectRawValues<FrequencyType>({ { FrequencyType::daily, "BZ" }, { FrequencyType::weekly, "OW" },
        { FrequencyType::monthly, "OM" }, { FrequencyType::quarterly, "Q" }, { FrequencyType::halfYearly, "H" },
        { FrequencyType::yearly, "Y" }, { FrequencyType::none, "" } });
    expectRawValues<DayName>({ { DayName::monday, "Monday" }, { DayName::tuesday, "Tuesday" },
        { DayName::wednesday, "Wednesday" }, { DayName::thursday, "Thursday" }, { DayName::friday, "Friday" },
        { DayName::saturday, "Saturday" }, { DayName::sunday, "Sunday" } });
    expectRawValues<ValueType>(
        { { ValueType::amount, "Amount" }, { ValueType::allUnits, "AllUnits" }, { ValueType::units, "NoOfUnits" } });
    expectRawValues<RegistrationType>({ { RegistrationType::new_, "NEW" }, { RegistrationType::existing, "EXISTING" },
        { RegistrationType::newRegistered, "NEW_REGISTERED" },
        { RegistrationType::existingRegistered, "EXISTING_REGISTERED" }, { RegistrationType::none, "" } });
    expectRawValues<InvestorType>(
        { { InvestorType::new_, "NEW" }, { InvestorType::existing, "EXISTING" }, { InvestorType::none, "" } });
}

TEST(RawValue, enumExtensionsCarryTheServerTexts)
{
    expectRawValues<DetailsType>({ { DetailsType::bankList, "bankList" }, { DetailsType::nomineeList, "nomineeList" },
        { DetailsType::rudList, "rudList" }, { DetailsType::otm, "otm" }, { DetailsType::jointHolder, "jointHolder" },
        { DetailsType::none, "none" } });
    expectRawValues<LearnTypes>({ { LearnTypes::beginner, "beginner" }, { LearnTypes::intermediate, "intermediate" },
        { LearnTypes::advanced, "advanced" }, { LearnTypes::takeQuiz, "takeQuiz" },
        { LearnTypes::childEducation, "childEducation" }, { LearnTypes::video, "video" },
        { LearnTypes::calculators, "calculators" } });
    expectRawValues<PaymentModeEnum>({ { PaymentModeEnum::web, "WEB" }, { PaymentModeEnum::otm, "OTM" },
        { PaymentModeEnum::zorv, "ZORV" }, { PaymentModeEnum::rtgs, "RTGS" }, { PaymentModeEnum::emendate, "EC" },
        { PaymentModeEnum::upi, "UPI" } });
    expectRawValues<FlexInvestmentType>(
        { { FlexInvestmentType::fixed, "FIXED" }, { FlexInvestmentType::flexible, "FLEXIBLE" } });
    expectRawValues<FrequencyFilter>({ { FrequencyFilter::month1, "LAST_30_DAYS" },
        { FrequencyFilter::month3, "LAST_90_DAYS" }, { FrequencyFilter::month6, "LAST_SIX_MONTHS" },
        { FrequencyFilter::year1, "LAST_ONE_YEAR" }, { FrequencyFilter::year3, "LAST_THREE_YEAR" },
        { FrequencyFilter::year5, "LAST_FIVE_YEAR" } });
    expectRawValues<ThroughDistributor>({ { ThroughDistributor::isNotThroughDistributor, "N" },
        { ThroughDistributor::isSelfDeclare, "Z" }, { ThroughDistributor::isThroughDistributor, "Y" } });
    expectRawValues<STPType>(
        { { STPType::fixedAmount, "F" }, { STPType::capitalAppreciation, "V" }, { STPType::flexSTP, "T" } });
    expectRawValues<EndingType>(
        { { EndingType::payout, "CLOSED" }, { EndingType::reinvest, "OPEN" }, { EndingType::none, "" } });
    expectRawValues<InvestmentOption>({ { InvestmentOption::dividend, "DIVIDEND" },
        { InvestmentOption::growth, "GROWTH" }, { InvestmentOption::none, "" } });
}

TEST(RawValue, constructsOnlyFromAnExactRawValue)
{
    EXPECT_EQ(fromRawValue<FrequencyType>("M"), std::nullopt);
    EXPECT_EQ(fromRawValue<FrequencyType>(" OM"), std::nullopt);
    EXPECT_EQ(fromRawValue<FrequencyType>(""), FrequencyType::none);
    EXPECT_EQ(fromRawValue<ValueType>("Units"), std::nullopt);
    EXPECT_EQ(fromRawValue<DetailsType>(""), std::nullopt) << "its none is the text \"none\"";
    EXPECT_EQ(fromRawValue<EndingType>(""), EndingType::none);
    EXPECT_EQ(fromRawValue<PaymentModeEnum>("EMENDATE"), std::nullopt);
    EXPECT_EQ(fromRawValue<PaymentModeEnum>(std::string("EC")), PaymentModeEnum::emendate);
}

TEST(RawValue, contributorCountsAreIntegers)
{
    EXPECT_EQ(rawValue(NumberOfContributors::topThree), 3);
    EXPECT_EQ(rawValue(NumberOfContributors::topFive), 5);
    EXPECT_EQ(fromRawValue<NumberOfContributors>(3), NumberOfContributors::topThree);
    EXPECT_EQ(fromRawValue<NumberOfContributors>(5), NumberOfContributors::topFive);
    for (int count : { 0, 4, -3, 6 }) {
        EXPECT_EQ(fromRawValue<NumberOfContributors>(count), std::nullopt) << count;
    }
}

}
