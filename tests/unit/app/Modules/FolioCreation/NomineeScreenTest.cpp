// The nominee page and its add/edit screen driven as a finger would.
#include "app/Modules/FolioCreation/View/AddNomineeViewController.h"
#include "app/Modules/FolioCreation/View/NomineeTableViewCell.h"
#include "app/Modules/FolioCreation/View/NomineeViewController.h"

#include "app/CustomViews/BlueButton.h"
#include "app/CustomViews/BluishTextButton.h"
#include "app/CustomViews/CardHeadingLabel.h"
#include "app/CustomViews/CustomTextField.h"
#include "app/CustomViews/GreyButton.h"
#include "app/CustomViews/GridHeadingLabel.h"
#include "app/CustomViews/LightContentLabel.h"
#include "app/CustomViews/NavTitleLabel.h"
#include "app/CustomViews/TitleLabel.h"
#include "app/Helper/Extension/DateFormatter.h"
#include "app/Modules/Validation/ValidationColors.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/Button.h"
#include "platform/ui/DatePicker.h"
#include "platform/ui/ScrollView.h"
#include "tests/support/KeyboardWalk.h"
#include "tests/support/PhoneScreen.h"
#include "tests/support/WarningRoom.h"
#include "tests/unit/app/CustomViews/PickerOf.h"
#include "tests/unit/app/Modules/FolioCreation/FolioTestSupport.h"
#include "tests/unit/app/Storyboards/SheetBarChecks.h"

#include <gtest/gtest.h>

using namespace plenwick;
using test::FakeCreateFolioAPI;

namespace {

// Makes a record complete enough for the form to accept. It writes through nomineeAddress straight
// away, so it relies on fromDict() providing an address even for an empty dictionary. The country
// is given by code alone, and the relation in capitals, as it is stored.
NomineeDetailsModel adultNominee(std::string name, long long share, std::string relation = "FATHER")
{
    auto model = NomineeDetailsModel::fromDict(Dict::object());
    model.nomineeName = std::move(name);
    model.percentage = share;
    model.nomineeRelation = std::move(relation);
    model.dob = "01-Jan-1980";
    model.minor = false;
    model.nomineeAddress->addressLine1 = "12 Lake Road";
    model.nomineeAddress->countryCode = "IN";
    model.nomineeAddress->state = "Maharashtra";
    model.nomineeAddress->city = "Pune";
    model.nomineeAddress->pinCode = "411001";
    return model;
}

class NomineeScreenTest : public ::testing::Test {
protected:
    NomineeScreenTest() { registerAllStoryboards(); }

    // May be called again within one test: page, view model and window are replaced, while the
    // validity log and the fake API carry on.
    NomineeViewController& open(std::vector<NomineeDetailsModel> nominees = {})
    {
        page = instantiate<NomineeViewController>(AppStoryboard::folio);
        validity.watch(page->validity());
        page->API = api;
        page->nomineeViewModel = std::make_shared<NomineeViewModel>(std::move(nominees));
        api->onCountry = FakeCreateFolioAPI::reply(CountryListReply { true, "OK",
            std::vector<CountryModel> { { "GB", "United Kingdom" }, { "IN", "India" } } });
        shown = std::make_unique<test::FolioPageWindow>(page);
        // The page opens with an alert about the nominee rule. It is closed here so that later
        // taps reach the page.
        if (shown->driver.alert())
            shown->driver.tapAlertAction("OK");
        return *page;
    }

    ui::testing::Driver& driver() { return shown->driver; }

    /// The control of that name in the row's cell.
    ui::View* inRow(std::string const& name, int row)
    {
        // Each row has controls of the same names, so a match is told apart by climbing to the
        // cell it sits in and comparing the cell's tag with the row. Null means that no such
        // control was found in that row.
        for (auto* view : driver().findAll(name)) {
            for (auto* up = view->superview(); up; up = up->superview()) {
                if (auto* cell = dynamic_cast<NomineeTableViewCell*>(up); cell && cell->tag == row)
                    return view;
            }
        }
        return nullptr;
    }

    // Finds the cell through its title label. Without a label the loop starts at null and the
    // result is null, so callers assert it before use.
    NomineeTableViewCell* cell(int row)
    {
        auto* label = inRow("titleLabel", row);
        for (auto* up = label ? label->superview() : nullptr; up; up = up->superview()) {
            if (auto* found = dynamic_cast<NomineeTableViewCell*>(up))
                return found;
        }
        return nullptr;
    }

    // Asks the page for the height directly instead of measuring the table. The tests expect 85
    // while a nominee can still be added and 0 once the shares reach 100%.
    double footerHeight() { return page->heightForFooterInSection(*page->tableView, 0); }

    AddNomineeViewController* openForm(ui::View* control)
    {
        driver().tap(control);
        // Lets the form finish appearing before it is looked up. Callers assert the returned
        // pointer before they use it.
        driver().settle();
        return driver().visible<AddNomineeViewController>();
    }

    // ASSERT_TRUE leaves this helper but not its caller, so after a failed focus the test is
    // marked as failed and still runs on.
    void focus(ui::TextField* field) { ASSERT_TRUE(test::focusField(driver(), field)); }

    void enter(ui::TextField* field, std::string const& text)
    {
        test::enterText(driver(), field, text);
    }

    void pickDate(AddNomineeViewController& form, char const* date)
    {
        focus(form.dobField);
        // The parsed date is dereferenced at once, so the text must match dd-MMM-yyyy, as in
        // "05-Mar-2006". Closing the keyboard then ends the edit with the chosen date.
        ASSERT_TRUE(driver().setDate(form.datePicker.get(), *DateFormatter("dd-MMM-yyyy").dateFrom(date)));
        driver().dismissKeyboard();
    }

    void pickRow(AddNomineeViewController&, ui::TextField* field, int row)
    {
        // The field takes focus before its picker is used, and closing the keyboard afterwards
        // ends the edit with the chosen row.
        focus(field);
        driver().selectPickerRow(test::pickerOf(field), row);
        driver().dismissKeyboard();
    }

    /// Fills every field an adult needs, but the share.
    void fillAdult(AddNomineeViewController& form)
    {
        enter(form.nomineeNameField, "Asha Verma");
        // Eighteen exactly on the clock's day, 5 March 2024: the youngest birth date that needs no
        // guardian.
        pickDate(form, "05-Mar-2006");
        pickRow(form, form.relationWithApplicantField, 1);
        enter(form.addressLine1Field, "7 Hill Street");
        // Row 1 is India, because the country list queued in open() starts with the United
        // Kingdom.
        pickRow(form, form.countryField, 1);
        enter(form.stateField, "Maharashtra");
        enter(form.cityField, "Pune");
        enter(form.postalCodeField, "411001");
        driver().dismissKeyboard();
    }

    // 06:00 UTC is 11:30 in India, so the date is 5 March in both zones and the age checks do not
    // hang on the zone.
    test::ManualClockScope clock { test::ManualClockScope::utc(2024, 3, 5, 6), "Asia/Kolkata" };
    std::shared_ptr<FakeCreateFolioAPI> api = std::make_shared<FakeCreateFolioAPI>();
    test::ValidityLog validity;
    std::shared_ptr<NomineeViewController> page;
    std::unique_ptr<test::FolioPageWindow> shown;
};

TEST_F(NomineeScreenTest, theRuleShowsOnceAndAnEmptyPageWaits)
{
    // Built by hand and not through open(), which would close the very alert this test reads.
    page = instantiate<NomineeViewController>(AppStoryboard::folio);
    validity.watch(page->validity());
    page->nomineeViewModel = std::make_shared<NomineeViewModel>(std::nullopt);
    shown = std::make_unique<test::FolioPageWindow>(page);
    ASSERT_NE(driver().alert(), nullptr);
    EXPECT_EQ(driver().alertMessage(), "You can add maximum upto 3 nominees & their allocated proportion should be equal to 100%");
    EXPECT_EQ(driver().alertActionTitles(), (std::vector<std::string> { "OK" }));
    driver().tapAlertAction("OK");
    EXPECT_FALSE(page->addNomineeContainerView->isHidden());
    EXPECT_TRUE(page->tableView->isHidden());
    // An empty list is not an answer: the page is not valid yet, and "No" is not chosen on the
    // investor's behalf.
    EXPECT_FALSE(validity.reports.back());
    EXPECT_FALSE(page->noButton->isSelected());
}

TEST_F(NomineeScreenTest, aThirdNomineeTakesWhatIsLeftAndCompletesThePage)
{
    // 60 and 20 leave 20 for the third nominee, which is the limit the form must open with.
    open({ adultNominee("RAVI KUMAR", 60), adultNominee("Sita", 20) });
    auto* row = cell(0);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->titleLabel->text(), "Ravi Kumar");
    EXPECT_EQ(row->headingLabel->text(), "First Nominee");
    EXPECT_EQ(row->proportionLabel->text(), "Proportion - 60%");
    EXPECT_GE(row->frame().height(), row->proportionLabel->frame().maxY()) << "the row's separator runs under its card, not through the name";
    EXPECT_EQ(page->nomineeViewModel->nomineeDetailsModels()[0].nomineeName, "RAVI KUMAR") << "the stored name keeps its capitals";
    EXPECT_EQ(footerHeight(), 85);
    EXPECT_FALSE(validity.reports.back());

    auto* form = openForm(driver().find("addMoreNomineeButton"));
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->navTitleLabel->text(), "Add Nominee");
    EXPECT_EQ(form->addNomineeViewModel->maxNomineePercentage, 20);
    EXPECT_FALSE(form->doneButton->isEnabled());
    EXPECT_EQ(form->doneButton->alpha(), 0.5);

    fillAdult(*form);
    // One above the limit of 20, to pin the boundary: 21 is refused with a message that names the
    // limit, and 20 itself is accepted.
    enter(form->proportionField, "21");
    EXPECT_EQ(form->proportionField->warningLabel->text(), "Proportion should not be more than 20%");
    EXPECT_EQ(form->proportionField->warningLabel->textColor(), ValidationColors::errorColor);
    EXPECT_FALSE(form->doneButton->isEnabled());
    enter(form->proportionField, "20");
    driver().dismissKeyboard();
    EXPECT_TRUE(form->doneButton->isEnabled());
    EXPECT_EQ(form->doneButton->alpha(), 1.0);
    driver().tap(form->doneButton);
    driver().settle();

    auto const& nominees = page->nomineeViewModel->nomineeDetailsModels();
    ASSERT_EQ(nominees.size(), 3u);
    EXPECT_EQ(nominees[2].percentage, 20);
    // Row 1 of the relation wheel is shown as "Mother" but stored in capitals, like the relations
    // that come with saved records.
    EXPECT_EQ(nominees[2].nomineeRelation, "MOTHER");
    EXPECT_EQ(nominees[2].nomineeAddress->countryCode, "IN");
    EXPECT_EQ(nominees[2].nomineeAddress->country, "India");
    // 60 + 20 + 20. With the full share given out, the footer that offers another nominee closes
    // and the page becomes valid.
    EXPECT_EQ(page->nomineeViewModel->totalPercentage, 100);
    EXPECT_EQ(footerHeight(), 0);
    EXPECT_TRUE(validity.reports.back());
    EXPECT_EQ(page->savedNomineeDetailsModels().size(), 3u);
}

TEST_F(NomineeScreenTest, theBirthDateDecidesTheGuardianAndTheFieldsFilterWhatIsTyped)
{
    open({ adultNominee("Ravi", 50) });
    auto* form = openForm(driver().find("addMoreNomineeButton"));
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->addNomineeViewModel->maxNomineePercentage, 50);
    EXPECT_TRUE(form->guardianNameField->isHidden());
    EXPECT_TRUE(form->relationshipInputField->isHidden());
    EXPECT_EQ(form->addressHeaderLabel->text(), "Address Details of Nominee");

    fillAdult(*form);
    // With the point refused the digits join up to 55, which is over the 50 that the first nominee
    // leaves.
    enter(form->proportionField, "5.5");
    EXPECT_EQ(form->proportionField->text(), "55") << "the point is no key of the number pad";
    EXPECT_EQ(form->proportionField->warningLabel->text(), "Proportion should not be more than 50%");
    // The share is put right before the pin code is broken, so the short pin code is what keeps
    // Done disabled below.
    enter(form->proportionField, "50");
    enter(form->postalCodeField, "41100");
    EXPECT_EQ(form->postalCodeField->warningLabel->text(), "Pin code should be 6 digits");
    EXPECT_FALSE(form->doneButton->isEnabled());
    enter(form->postalCodeField, "411001");
    driver().dismissKeyboard();
    EXPECT_TRUE(form->doneButton->isEnabled()) << "05-Mar-2006 is eighteen today";
    EXPECT_EQ(form->dobField->text(), "05-Mar-2006");

    // Born one day later, the nominee turns eighteen tomorrow and is still a minor today, so the
    // guardian field appears and the address heading changes to the guardian's.
    pickDate(*form, "06-Mar-2006");
    EXPECT_FALSE(form->guardianNameField->isHidden());
    EXPECT_EQ(form->addressHeaderLabel->text(), "Address Details of Nominee's Guardian");
    EXPECT_FALSE(form->doneButton->isEnabled()) << "a minor waits for a guardian";
    EXPECT_EQ(form->datePicker->maximumDate(), clock.now()) << "no birth date after today";

    focus(form->nomineeNameField);
    // type() reports whether the text was taken. A hyphen and a digit are refused in a name, while
    // a space and a letter pass, so the name grows by " K" alone.
    EXPECT_FALSE(driver().type(form->nomineeNameField, "-"));
    EXPECT_FALSE(driver().type(form->nomineeNameField, "7"));
    EXPECT_TRUE(driver().type(form->nomineeNameField, " K"));
    EXPECT_EQ(form->nomineeNameField->text(), "Asha Verma K");
    enter(form->guardianNameField, "Meera Verma");
    driver().dismissKeyboard();
    EXPECT_TRUE(form->doneButton->isEnabled());

    driver().tap("cancelButton");
    driver().settle();
    EXPECT_EQ(page->nomineeViewModel->nomineeDetailsModels().size(), 1u) << "Cancel hands nothing back";
}

TEST_F(NomineeScreenTest, editingOpensWithTheRecordAndItsOwnShareBack)
{
    // A minor without a guardian name, so the record opens incomplete and Done has to wait until
    // one is entered.
    auto minor = adultNominee("Kiran", 40, "UNCLE");
    minor.minor = true;
    minor.dob = "01-Jan-2015";
    open({ adultNominee("Ravi", 30), minor });
    auto* form = openForm(inRow("editButton", 1));
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->navTitleLabel->text(), "Edit Nominee");
    // The nominee's own 40 is given back while it is edited: 100 less the other's 30 leaves 70.
    // Counting its own share as taken would leave just 30 and refuse the value already saved.
    EXPECT_EQ(form->addNomineeViewModel->maxNomineePercentage, 70);
    // "UNCLE" is not among the listed relations, so the wheel's field shows "Other" and the
    // relation itself goes into the free text field, in readable capitals.
    EXPECT_EQ(form->relationWithApplicantField->text(), "Other");
    EXPECT_FALSE(form->relationshipInputField->isHidden());
    EXPECT_EQ(form->relationshipInputField->text(), "Uncle");
    EXPECT_FALSE(form->guardianNameField->isHidden());
    EXPECT_EQ(form->guardianNameField->text(), "");
    EXPECT_EQ(form->countryField->text(), "India") << "the saved code's name comes with the list";
    EXPECT_FALSE(form->doneButton->isEnabled());

    enter(form->guardianNameField, "Meera");
    enter(form->proportionField, "70");
    driver().dismissKeyboard();
    ASSERT_TRUE(form->doneButton->isEnabled());
    driver().tap(form->doneButton);
    driver().settle();
    auto const& nominees = page->nomineeViewModel->nomineeDetailsModels();
    ASSERT_EQ(nominees.size(), 2u);
    EXPECT_EQ(nominees[1].percentage, 70);
    // The field showed "Uncle", yet the record gets its capitals back, so an edit that leaves the
    // relation alone does not change it.
    EXPECT_EQ(nominees[1].nomineeRelation, "UNCLE");
    EXPECT_EQ(nominees[1].guardianName, "Meera");
    EXPECT_EQ(page->nomineeViewModel->totalPercentage, 100);
    EXPECT_TRUE(validity.reports.back());
}

// Stepping through the form with next and previous and leaving a wheel by a tap on another field
// changes no answer: a saved nominee keeps its birth date, relationship and country (no guardian
// appears), a new one's stay empty. A turn, or Done, still applies.
TEST_F(NomineeScreenTest, wheelsPassedByKeepTheirAnswers)
{
    struct Case {
        char const* why;
        bool saved;
        std::vector<std::string> answers; // birth date, relationship, country
    };
    Case const cases[] = {
        { "a saved nominee", true, { "01-Jan-1980", "Spouse", "India" } },
        { "a new nominee", false, { "", "", "" } },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.why);
        // The shares add up to 70, so the button for adding a nominee is still there for the
        // second case.
        open({ adultNominee("Ravi", 30), adultNominee("Kiran", 40, "SPOUSE") });
        auto* form = openForm(c.saved ? inRow("editButton", 1) : driver().find("addMoreNomineeButton"));
        ASSERT_NE(form, nullptr);
        // Reads the fields anew at each call, in the order of Case::answers, so the same
        // expectation serves before and after the walk.
        auto answers = [form] {
            return std::vector<std::string> { form->dobField->text(), form->relationWithApplicantField->text(), form->countryField->text() };
        };
        ASSERT_EQ(answers(), c.answers);
        // The lower bound on the steps guards against a walk that stops early, which would leave
        // the answers unchanged without having passed the wheels.
        EXPECT_GE(test::stepThroughWithNextAndPrevious(driver(), form->dobField.get()), 5);
        ASSERT_TRUE(driver().tap(form->relationWithApplicantField));
        ASSERT_TRUE(driver().tap(form->nomineeNameField));
        driver().dismissKeyboard();
        EXPECT_EQ(answers(), c.answers);
        EXPECT_TRUE(form->guardianNameField->isHidden());
        // The view model is checked besides the texts, because a wheel passed by could change the
        // value to be saved while the field still reads the same.
        EXPECT_EQ(form->addNomineeViewModel->dob->value(), c.answers[0]);
        EXPECT_EQ(form->addNomineeViewModel->relationship->value(), c.answers[1]);
    }

    // A new nominee's turned wheels answer when left by next; Done takes the shown date.
    open({ adultNominee("Ravi", 60) });
    auto* form = openForm(driver().find("addMoreNomineeButton"));
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(driver().tap(form->relationWithApplicantField));
    ASSERT_TRUE(driver().selectPickerRow(test::pickerOf(form->relationWithApplicantField.get()), 1));
    // Leaves the wheel by next and not by closing the keyboard, so the turned row has to be
    // applied without Done.
    ASSERT_TRUE(services::KeyboardManager::shared().goNext(*form->relationWithApplicantField));
    driver().settle();
    EXPECT_EQ(form->relationWithApplicantField->text(), "Mother");
    ASSERT_TRUE(driver().tap(form->dobField));
    // The date wheel was not turned, so Done takes the day it opens on, which is the clock's
    // today.
    driver().dismissKeyboard();
    EXPECT_EQ(form->dobField->text(), "05-Mar-2024");
}

// Done tapped while the relationship of "Other" is still typed takes it as the field shows it;
// cleared, the nominee has no relationship and nothing is handed back.
TEST_F(NomineeScreenTest, doneTappedWhileTheRelationshipIsTypedTakesTheTypedOne)
{
    struct Case {
        char const* why;
        char const* typed;
        // Empty means that nothing is handed back: the list keeps its old relation and the form
        // stays on screen.
        std::optional<std::string> handedBack;
    };
    Case const cases[] = {
        { "another relationship", "Cousin", "COUSIN" },
        { "the relationship cleared", "", std::nullopt },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.why);
        // 60 and 40 make up the full share and the record is complete, so Done is enabled from the
        // start and the typed relation is the one thing that changes.
        open({ adultNominee("Ravi", 60), adultNominee("Kiran", 40, "UNCLE") });
        auto* form = openForm(inRow("editButton", 1));
        ASSERT_NE(form, nullptr);
        ASSERT_TRUE(form->doneButton->isEnabled());
        enter(form->relationshipInputField, c.typed);
        // The case depends on the field still being edited when Done is tapped; had the edit ended
        // already, the tap would meet a finished value.
        ASSERT_TRUE(form->relationshipInputField->isFirstResponder());
        ASSERT_TRUE(form->doneButton->isEnabled()) << "the saved relationship still counts while typed";
        EXPECT_TRUE(driver().tap(form->doneButton));
        driver().settle();
        auto const& nominees = page->nomineeViewModel->nomineeDetailsModels();
        ASSERT_EQ(nominees.size(), 2u);
        EXPECT_EQ(nominees[1].nomineeRelation, c.handedBack.value_or("UNCLE"));
        // Checks both directions at once: the form must be visible when nothing was handed back
        // and gone otherwise. The pointer is merely compared here, since a dismissed form may no
        // longer exist; it is dereferenced below just for the case that stays open.
        EXPECT_EQ(driver().visible<AddNomineeViewController>() == form, !c.handedBack) << "the form stays open";
        if (!c.handedBack) {
            EXPECT_FALSE(form->doneButton->isEnabled());
        }
    }
}

TEST_F(NomineeScreenTest, noKeepsTheListOnScreenAndSavesNoNomineesAndADeleteAsksFirst)
{
    // One nominee with the whole share is enough: the page is valid and offers no further one,
    // although three are allowed.
    open({ adultNominee("Ravi", 100) });
    EXPECT_TRUE(validity.reports.back());
    EXPECT_EQ(footerHeight(), 0);
    driver().tap(page->noButton);
    EXPECT_TRUE(validity.reports.back());
    EXPECT_FALSE(page->tableView->isHidden());
    // "No" affects what would be saved, not what is listed. Choosing "Yes" again brings the same
    // record back without entering it anew.
    EXPECT_TRUE(page->savedNomineeDetailsModels().empty());
    driver().tap(page->yesButton);
    EXPECT_EQ(page->savedNomineeDetailsModels().size(), 1u);

    driver().tap(inRow("deleteButton", 0));
    EXPECT_EQ(driver().alertMessage(), "Are you sure you want to delete?");
    driver().tapAlertAction("NO");
    // Refusing the question leaves the record in place, so the second delete below still finds its
    // button in row 0.
    EXPECT_EQ(page->nomineeViewModel->nomineeDetailsModels().size(), 1u);
    driver().tap(inRow("deleteButton", 0));
    driver().tapAlertAction("YES");
    EXPECT_TRUE(page->nomineeViewModel->nomineeDetailsModels().empty());
    // Deleting the last nominee returns the page to its empty state: not valid, with the container
    // for adding one shown again.
    EXPECT_FALSE(validity.reports.back());
    EXPECT_FALSE(page->addNomineeContainerView->isHidden());
}

}

// The add form is a sheet over the wizard: its bar below the status-bar band, its texts apart and
// its Done readable while disabled; the address follows the last field shown, whichever show.
TEST_F(NomineeScreenTest, theFormIsLaidOutAsASheetOnEachPhone)
{
    for (auto size : test::phoneSizes) {
        SCOPED_TRACE(std::to_string(static_cast<int>(size.width)) + "x" + std::to_string(static_cast<int>(size.height)));
        // Made before open(), so the page and form are laid out for this size, and kept until the
        // end of the round.
        test::PhoneScreen phone(size);
        open({ adultNominee("Ravi", 50) });
        auto* form = openForm(driver().find("addMoreNomineeButton"));
        ASSERT_NE(form, nullptr);
        ASSERT_EQ(form->view()->bounds().size, size);
        auto* cancel = dynamic_cast<ui::Button*>(driver().find("cancelButton"));
        test::expectSheetBarReads(*form->navTitleLabel->superview(), *form->navTitleLabel, { cancel, form->doneButton }, *form->doneButton);

        // Listed from top to bottom, with the fields that may be hidden at their places, so that
        // one list serves the four states below.
        std::vector<ui::View*> rows { form->nomineeNameField, form->proportionField, form->dobField, form->relationWithApplicantField,
            form->relationshipInputField, form->guardianNameField, form->addressHeaderLabel, form->addressLine1Field,
            form->addressLine2Field, form->countryField, form->stateField, form->cityField, form->postalCodeField };
        EXPECT_EQ(test::frameInWindow(*form->formScrollView).minY(), test::frameInWindow(*form->navTitleLabel->superview()).maxY())
            << "the form starts under the bar";
        // The distance between the first two fields is the yardstick for the rest. It and the tail
        // are measured while both optional fields are hidden, so a gap left by a hidden field, or
        // extra room at the end, shows up against them.
        double gap = form->proportionField->frame().minY() - form->nomineeNameField->frame().maxY();
        double tail = form->formScrollView->contentSize().height - form->postalCodeField->frame().maxY();
        auto expectClosedUp = [&](char const* state) {
            SCOPED_TRACE(state);
            test::expectNoBlankBand(rows, 0, gap);
            EXPECT_EQ(form->formScrollView->contentSize().height - form->postalCodeField->frame().maxY(), tail)
                << "the form scrolls to its last field and no further";
        };
        expectClosedUp("an adult of a listed relation");
        // Row 7 is the choice that asks for the relation in the investor's own words, which brings
        // up the extra field.
        pickRow(*form, form->relationWithApplicantField, 7);
        ASSERT_FALSE(form->relationshipInputField->isHidden());
        expectClosedUp("a relation in the investor's words");
        // Thirteen on the clock's day, so the guardian field joins the relation field and both
        // optional rows are shown together.
        pickDate(*form, "06-Mar-2010");
        ASSERT_FALSE(form->guardianNameField->isHidden());
        expectClosedUp("a minor with a guardian");
        // Going back to a listed relation hides the field above the guardian's while the guardian
        // stays, so the gap has to close in the middle of the form.
        pickRow(*form, form->relationWithApplicantField, 1);
        ASSERT_TRUE(form->relationshipInputField->isHidden());
        expectClosedUp("a minor of a listed relation");
        driver().tap("cancelButton");
        driver().settle();
    }
}

namespace {

// On the smallest phone, the share's rule and the relationship's stand clear of the caption over
// the next field, with the wrong value left and the next field filled.
class NomineeSmallPhoneTest : private test::PhoneScreen, public NomineeScreenTest { };

TEST_F(NomineeSmallPhoneTest, theShareAndRelationshipRulesStandClearOfTheNextField)
{
    // 80 is taken, so 20 is left and the 21 entered below is too much by one.
    open({ adultNominee("Ravi", 80) });
    auto* form = openForm(driver().find("addMoreNomineeButton"));
    ASSERT_NE(form, nullptr);
    ASSERT_EQ(form->view()->bounds().width(), 320);
    enter(form->nomineeNameField, "Asha Verma");
    enter(form->proportionField, "21");
    // Filling the birth date makes its caption float up towards the share's warning, the tightest
    // state for the two.
    pickDate(*form, "01-Jan-1990");
    EXPECT_EQ(form->proportionField->warningLabel->text(), "Proportion should not be more than 20%");
    test::expectWarningClearOf(*form->proportionField, *form->dobField);

    // The last entry is the one that asks for free text. Its row is worked out from the array's
    // size, so the test holds if relations are added before it.
    pickRow(*form, form->relationWithApplicantField, int(AddNomineeViewController::relationshipArray.size()) - 1);
    ASSERT_FALSE(form->relationshipInputField->isHidden());
    // 26 characters, over the limit of 20. The field takes them and shows a warning instead of
    // cutting the text.
    enter(form->relationshipInputField, "Second cousin once removed");
    enter(form->addressLine1Field, "7 Hill Street");
    driver().dismissKeyboard();
    driver().settle();
    EXPECT_EQ(form->relationshipInputField->warningLabel->text(), "Maximum 20 characters are allowed");
    test::expectWarningClearOf(*form->relationshipInputField, *form->addressHeaderLabel);
    // Measured again, because the rows below have changed since the first check and the share's
    // warning is still showing.
    test::expectWarningClearOf(*form->proportionField, *form->dobField);
}

// The pin-code rule accepts six digits with a blank message: the form ends where it did.
TEST_F(NomineeSmallPhoneTest, anAcceptedPinCodeLeavesNoRoomAtTheFormsEnd)
{
    open({ adultNominee("Ravi", 80) });
    auto* form = openForm(driver().find("addMoreNomineeButton"));
    ASSERT_NE(form, nullptr);
    // The layout has to come to rest first, because the height read next is the exact mark for
    // both comparisons below.
    driver().settle();
    double end = form->formScrollView->contentSize().height;
    enter(form->postalCodeField, "4110");
    driver().dismissKeyboard();
    driver().settle();
    ASSERT_EQ(form->postalCodeField->warningLabel->text(), "Pin code should be 6 digits");
    // Four digits leave a warning under the last field, so the content must grow or the message
    // would lie beyond the end of the scroll.
    EXPECT_GT(form->formScrollView->contentSize().height, end) << "the last field's warning makes room";

    enter(form->postalCodeField, "411001");
    driver().dismissKeyboard();
    driver().settle();
    EXPECT_EQ(form->formScrollView->contentSize().height, end);
}

}
