// The nominee list's totals, and one nominee's rules, minor check and share limit.
#include "app/Modules/FolioCreation/ViewModel/AddNomineeViewModel.h"
#include "app/Modules/FolioCreation/ViewModel/NomineeViewModel.h"

#include "app/Helper/Extension/DateFormatter.h"
#include "app/Modules/Validation/Validation.h"
#include "tests/support/ManualClockScope.h"
#include "tests/support/Recorder.h"
#include "tests/support/ValidationResultPrinter.h"
#include "tests/unit/app/Modules/FolioCreation/FolioTestSupport.h"

#include <gtest/gtest.h>

using namespace plenwick;
using test::Recorder;

namespace {

// Checks the nominee list and the single-nominee form at view-model level, with no screen
// involved. The list tests build records with this helper, then follow the total and the callback
// as rows are replaced, removed and added. The form tests bind a set of reactive inputs to a view
// model, push values in as typing would, and read the outcome from recorders on its streams and
// from nomineeModel, which holds the accepted values. Where today's date decides the result, the
// clock and zone are pinned before anything else is built.
NomineeDetailsModel nomineeWithShare(std::string name, std::optional<long long> share)
{
    auto model = NomineeDetailsModel::fromDict(Dict::object());
    model.nomineeName = std::move(name);
    model.percentage = share;
    return model;
}

TEST(NomineeViewModel, theTotalFollowsEveryChangeAndEachChangeIsTold)
{
    NomineeViewModel list(std::vector<NomineeDetailsModel> {
        nomineeWithShare("RAVI KUMAR", 60), nomineeWithShare("Sita", 20), nomineeWithShare("Nobody", std::nullopt) });
    // A missing share counts as 0, so 60 + 20 + nothing gives 80.
    EXPECT_EQ(list.totalPercentage, 80);
    std::vector<bool> told;
    // Attached after construction, so told holds only the later changes and nothing from the
    // initial fill.
    list.nomineeUpdated = [&](bool hasNominee) { told.push_back(hasNominee); };

    auto row = list.titleAndHeadingOfCell(0);
    EXPECT_EQ(row.title, "RAVI KUMAR");
    EXPECT_EQ(row.heading, "First Nominee");
    EXPECT_EQ(row.proportion, "Proportion - 60%");
    // Row 2 exists without a share and reads 0%. Rows 3 and -1 lie outside the list and give blank
    // texts instead of failing.
    EXPECT_EQ(list.titleAndHeadingOfCell(2).proportion, "Proportion - 0%");
    EXPECT_EQ(list.titleAndHeadingOfCell(3).heading, "");
    EXPECT_EQ(list.titleAndHeadingOfCell(-1).title, "");

    // With true the record replaces the row at that index: Sita goes from 20 to 40, and 60 + 40 +
    // 0 is 100.
    list.updateNomineeModel(true, 1, 40, nomineeWithShare("Sita", 40));
    EXPECT_EQ(list.totalPercentage, 100);
    list.updateNomineeModel(true, 7, 90, nomineeWithShare("Ghost", 90)); // no such row: nothing changes
    EXPECT_EQ(list.totalPercentage, 100);
    // Row 2 is the nominee without a share. Index 5 is then past the end and is ignored, and
    // removing row 0 takes away the 60, which leaves Sita's 40.
    list.removeAddNomineeModel(2);
    list.removeAddNomineeModel(5);
    list.removeAddNomineeModel(0);
    EXPECT_EQ(list.totalPercentage, 40);
    list.removeAddNomineeModel(0);
    // With false the record is appended and the index plays no part: 3 is passed to an empty list,
    // yet Asha lands in row 0.
    list.updateNomineeModel(false, 3, 100, nomineeWithShare("Asha", 100));
    EXPECT_EQ(list.totalPercentage, 100);
    ASSERT_EQ(list.nomineeDetailsModels().size(), 1u);
    EXPECT_EQ(list.nomineeDetailsModels()[0].nomineeName, "Asha");
    // One entry per real change: replace, remove, remove, remove, append. The two calls with an
    // index out of range report nothing, and the single false comes from the removal that emptied
    // the list.
    EXPECT_EQ(told, (std::vector<bool> { true, true, true, false, true }));
}

TEST(NomineeViewModel, theRuleReadsAsThreeStyledPieces)
{
    // Only the joined text is compared; the styling of the pieces is not.
    auto text = NomineeViewModel::getAttributtedString();
    EXPECT_EQ(text.string(), "You can add maximum upto 3 nominees & their allocated proportion should be equal to 100%");
}

TEST(AddNomineeViewModel, aNomineeIsAMinorUntilTheEighteenthBirthdayInAnyZone)
{
    struct Case {
        char const* zone;
        dispatch::Time now; // some moment of 05-Mar-2024 in that zone
    };
    using test::ManualClockScope;
    // Each moment lies five minutes inside the start or end of 5 March in its own zone. Kolkata is
    // 5:30 ahead of UTC, so 18:35 on the 4th is 00:05 on the 5th there, and 18:25 on the 5th is
    // 23:55. A check that took the UTC day would fail on such rows.
    Case const cases[] = {
        { "UTC", ManualClockScope::utc(2024, 3, 5, 0, 5) },
        { "UTC", ManualClockScope::utc(2024, 3, 5, 23, 55) },
        { "Asia/Kolkata", ManualClockScope::utc(2024, 3, 4, 18, 35) },
        { "Asia/Kolkata", ManualClockScope::utc(2024, 3, 5, 18, 25) },
        { "America/Los_Angeles", ManualClockScope::utc(2024, 3, 5, 8, 5) },
        { "America/Los_Angeles", ManualClockScope::utc(2024, 3, 6, 7, 55) },
        { "Pacific/Kiritimati", ManualClockScope::utc(2024, 3, 4, 10, 5) },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.zone);
        ManualClockScope clock(c.now, c.zone);
        DateFormatter read("dd-MMM-yyyy");
        // Someone born on 5 March 2006 turns 18 on this very day and is an adult from its first
        // minute; born one day later, still a minor until its last.
        EXPECT_FALSE(AddNomineeViewModel::verifyIfNomineeIsMinor(*read.dateFrom("05-Mar-2006")));
        EXPECT_TRUE(AddNomineeViewModel::verifyIfNomineeIsMinor(*read.dateFrom("06-Mar-2006")));
        EXPECT_TRUE(AddNomineeViewModel::verifyIfNomineeIsMinor(*read.dateFrom("01-Jan-2030"))) << "a future date";
        // The round trip must give the same day back, which a zone mismatch between reading and
        // writing would shift.
        EXPECT_EQ(AddNomineeViewModel::dateToString(*read.dateFrom("05-Mar-2006")), "05-Mar-2006");
    }
}

// The form's inputs as a screen would give them.
struct NomineeForm {
    explicit NomineeForm(AddNomineeViewModel& vm)
    {
        // The braces fill the inputs by position, so their order matters. The members are declared
        // further down but are initialised before this body runs, so bind meets inputs that
        // already hold empty texts.
        vm.bind({ name, proportion, dob, relationship, line1, line2, country, state, city, pin, guardian },
            Validation::sharedValidationService());
    }
    // Leaves the second address line and the guardian untouched, as an adult needs neither. The
    // birth date makes an adult only if the clock stands at 5 March 2024 or later.
    void fillAdult()
    {
        name.onNext("Ravi Kumar");
        proportion.onNext("20");
        dob.setValue("05-Mar-2006");
        relationship.setValue("FATHER");
        line1.onNext("12 Lake Road");
        country.setValue("India");
        state.onNext("Maharashtra");
        city.onNext("Pune");
        pin.onNext("411001");
    }

    rx::BehaviorSubject<std::string> name { "" };
    rx::BehaviorSubject<std::string> proportion { "" };
    rx::Variable<std::string> dob { "" };
    rx::Variable<std::string> relationship { "" };
    rx::BehaviorSubject<std::string> line1 { "" };
    rx::BehaviorSubject<std::string> line2 { "" };
    // The view model writes here as well: the name found for a saved country code appears in this
    // variable.
    rx::Variable<std::string> country { "" };
    rx::BehaviorSubject<std::string> state { "" };
    rx::BehaviorSubject<std::string> city { "" };
    rx::BehaviorSubject<std::string> pin { "" };
    rx::BehaviorSubject<std::string> guardian { "" };
};

TEST(AddNomineeViewModel, eachFieldShowsItsRuleAndOnlyAcceptedValuesReachTheRecord)
{
    test::ManualClockScope clock(test::ManualClockScope::utc(2024, 3, 5, 9), "Asia/Kolkata");
    AddNomineeViewModel vm(std::nullopt);
    // The limit is inclusive: 20 passes and 21 fails.
    vm.maxNomineePercentage = 20;
    NomineeForm form(vm);
    Recorder<ValidationResult> share(*vm.validatedProportion);
    Recorder<ValidationResult> pin(*vm.validatedPinCode);
    Recorder<bool> done(*vm.allValuesValid);

    struct Case {
        char const* typed;
        ValidationResult shown;
        std::optional<long long> stored;
    };
    // The order matters, because the stored share carries over from one row to the next. The first
    // five are refused and leave it unset, 007 is stored as 7, then 20 replaces it and the empty
    // text keeps that 20. The twenty-digit number is too large for a long long and must still be
    // reported as over the limit.
    Case const shares[] = {
        { "21", ValidationResult::failed("Proportion should not be more than 20%"), std::nullopt },
        { "5.5", ValidationResult::failed("Only numbers are allowed"), std::nullopt },
        { "-5", ValidationResult::failed("Only numbers are allowed"), std::nullopt },
        { " 5", ValidationResult::failed("Spaces are not allowed"), std::nullopt },
        { "99999999999999999999", ValidationResult::failed("Proportion should not be more than 20%"), std::nullopt },
        { "007", ValidationResult::success(), 7 },
        { "20", ValidationResult::success(), 20 },
        { "", ValidationResult::empty(), 20 },
    };
    // back() on an empty vector is undefined, so each recorder must hold a value before the loop
    // reads its last one.
    ASSERT_FALSE(share.values().empty());
    ASSERT_FALSE(pin.values().empty());
    ASSERT_FALSE(done.values().empty());
    for (auto const& c : shares) {
        SCOPED_TRACE(c.typed);
        form.proportion.onNext(c.typed);
        EXPECT_EQ(share.values().back(), c.shown);
        EXPECT_EQ(vm.nomineeModel.percentage, c.stored);
    }
    form.pin.onNext("41100");
    EXPECT_EQ(pin.values().back(), ValidationResult::failed("Pin code should be 6 digits"));
    EXPECT_FALSE(vm.nomineeModel.nomineeAddress->pinCode);
    form.pin.onNext("411001");
    EXPECT_TRUE(pin.values().back().isValid());
    EXPECT_EQ(vm.nomineeModel.nomineeAddress->pinCode, "411001");

    form.fillAdult();
    EXPECT_TRUE(done.values().back());
    EXPECT_FALSE(vm.isMinorNominee.value());
    EXPECT_EQ(vm.nomineeModel.nomineeRelation, "FATHER");
    EXPECT_EQ(vm.nomineeModel.nomineeAddress->country, "India");
    EXPECT_EQ(vm.nomineeModel.nomineeAddress->addressLine2, "") << "an empty second line is stored";

    form.city.onNext("");
    EXPECT_FALSE(done.values().back()) << "an emptied field disables Done";
    EXPECT_EQ(vm.nomineeModel.nomineeAddress->city, "Pune") << "and keeps the last accepted value";
    form.city.onNext("Pune");
    EXPECT_TRUE(done.values().back());
}

TEST(AddNomineeViewModel, aMinorNeedsAGuardianBeforeDone)
{
    test::ManualClockScope clock(test::ManualClockScope::utc(2024, 3, 5, 9), "Asia/Kolkata");
    AddNomineeViewModel vm(std::nullopt);
    vm.maxNomineePercentage = 100;
    NomineeForm form(vm);
    // The first false is the value held when the recorder subscribes, the second comes from the
    // adult birth date in fillAdult(), and the true from the date set after it. Equal values in a
    // row are not merged.
    Recorder<bool> minor(vm.isMinorNominee.asObservable());
    Recorder<bool> done(*vm.allValuesValid);
    form.fillAdult();
    form.dob.setValue("06-Mar-2006");
    EXPECT_EQ(minor.values(), (std::vector<bool> { false, false, true }));
    EXPECT_EQ(vm.nomineeModel.minor, true);
    // Everything else is filled in, so the guardian alone holds Done back.
    EXPECT_FALSE(done.values().back());
    form.guardian.onNext("Meera Kumar");
    EXPECT_TRUE(done.values().back());
    EXPECT_EQ(vm.nomineeModel.guardianName, "Meera Kumar");
    form.dob.setValue("not a date");
    EXPECT_TRUE(vm.isMinorNominee.value()) << "a text that does not read changes nothing";
}

TEST(AddNomineeViewModel, aSavedCodeGetsItsCountryNameWhenTheListArrives)
{
    test::ManualClockScope clock;
    auto saved = NomineeDetailsModel::fromDict(Dict::object());
    // Only the code is saved, so the name has to come from the fetched list.
    saved.nomineeAddress->countryCode = "IN";
    AddNomineeViewModel vm(saved);
    NomineeForm form(vm);
    Recorder<bool> done(*vm.allValuesValid); // as the screen listens
    auto api = std::make_shared<test::FakeCreateFolioAPI>();
    api->onCountry = test::FakeCreateFolioAPI::reply(CountryListReply { true, "OK",
        std::vector<CountryModel> { { "GB", "United Kingdom" }, { "IN", "India" } } });
    Recorder<CountryRowsReply> replies(vm.countryList(api));
    // The reply is delivered only when the clock runs, so nothing may be checked before this.
    clock.runUntilIdle();
    ASSERT_EQ(replies.values().size(), 1u);
    ASSERT_TRUE(replies.values()[0].payload);
    EXPECT_EQ(replies.values()[0].payload->size(), 2u);
    // The code IN matches the second row, and its name must reach both the input and the record.
    EXPECT_EQ(form.country.value(), "India");
    EXPECT_EQ(vm.nomineeModel.nomineeAddress->country, "India");
}

}
