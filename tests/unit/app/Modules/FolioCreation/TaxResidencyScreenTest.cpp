// The tax residency page and its add/edit screen driven as a finger would.
#include "app/Modules/FolioCreation/View/AddTaxResidencyViewController.h"
#include "app/Modules/FolioCreation/View/TaxResidencyTableViewCell.h"
#include "app/Modules/FolioCreation/View/TaxResidencyViewController.h"

#include "app/CustomViews/BlueButton.h"
#include "app/CustomViews/BluishTextButton.h"
#include "app/CustomViews/CustomTextField.h"
#include "app/CustomViews/NavTitleLabel.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/Button.h"
#include "tests/unit/app/CustomViews/PickerOf.h"
#include "tests/unit/app/Modules/FolioCreation/FolioTestSupport.h"
#include "tests/unit/app/Storyboards/SheetBarChecks.h"

#include <gtest/gtest.h>

using namespace plenwick;
using test::FakeCreateFolioAPI;

namespace {

// Drives the tax residency page and its form through a test window by taps, picker turns and
// typing, then reads the outcome from the page's view model and its validity reports. The
// fixture's open() builds and shows a page with given entries, and openForm() prepares the fake
// replies before tapping the control that leads to the form. Entries live in the page's view
// model: Done on a complete form adds or replaces one there, while Cancel leaves them alone. The
// last tests measure frames of the same screens at several phone sizes. This helper makes a
// complete entry, so a test can break one part of it at a time.
AddTaxResidencyModel residency(std::string name, std::string code)
{
    AddTaxResidencyModel entry;
    entry.countryName = std::move(name);
    entry.countryNameCode = std::move(code);
    entry.taxIdType = "Tax Identification Number";
    entry.taxIdTypeCode = "TIN";
    entry.taxIdNumber = "N-1";
    return entry;
}

class TaxResidencyScreenTest : public ::testing::Test {
protected:
    // Has to come before the first instantiate(), which loads the page from a storyboard.
    TaxResidencyScreenTest() { registerAllStoryboards(); }

    // Shows a fresh page and may be called again within one test. The page and window are then
    // replaced, so a reference from an earlier call should not be used any more.
    TaxResidencyViewController& open(std::optional<std::string> taxStatusCode, std::vector<AddTaxResidencyModel> entries = {})
    {
        page = instantiate<TaxResidencyViewController>(AppStoryboard::folio);
        // Watched before the page is shown, so the reports made while it loads are caught too. The
        // status code, API and view model are likewise in place before the window brings the page
        // up.
        validity.watch(page->validity());
        page->taxStatusCode = std::move(taxStatusCode);
        page->API = api;
        page->taxResidencyViewModel = std::make_shared<TaxResidencyViewModel>(std::move(entries));
        shown = std::make_unique<test::FolioPageWindow>(page);
        return *page;
    }

    /// The control of that name in the row's cell.
    ui::View* inRow(std::string const& name, int row)
    {
        // Each cell holds its own control of the same name, so the name alone is ambiguous. Every
        // match is followed up its superviews until a cell whose tag equals the row turns up;
        // without one the result is null.
        for (auto* view : shown->driver.findAll(name)) {
            for (auto* up = view->superview(); up; up = up->superview()) {
                if (auto* cell = dynamic_cast<TaxResidencyTableViewCell*>(up); cell && cell->tag == row)
                    return view;
            }
        }
        return nullptr;
    }

    // Asks the page itself for the height, so no layout pass is needed after a change.
    double footerHeight() { return page->heightForFooterInSection(*page->tableView, 0); }

    // Returns null if the form is not the visible screen after the tap, so callers assert on it
    // first. Both replies are set before the tap, because the form needs its lists once it opens,
    // and settling lets them arrive.
    AddTaxResidencyViewController* openForm(ui::View* control)
    {
        // Five countries are sent but the wheel offers two: India, the United States and Canada
        // are left out, which makes the United Kingdom row 0 and Singapore row 1.
        api->onCountry = FakeCreateFolioAPI::reply(CountryListReply { true, "OK",
            std::vector<CountryModel> { { "IN", "India" }, { "US", "United States" }, { "GB", "United Kingdom" }, { "CA", "Canada" },
                { "SG", "Singapore" } } });
        api->onTaxIdType = FakeCreateFolioAPI::reply(TaxIdTypeListReply { true, "OK",
            std::vector<TaxIdTypeModel> { { "Tax Identification Number", "TIN" }, { "Passport Number", "PASSPORT" } } });
        shown->driver.tap(control);
        shown->driver.settle();
        return shown->driver.visible<AddTaxResidencyViewController>();
    }

    // Members are destroyed in reverse order: the window goes first, then the page, and the clock
    // outlives them all.
    test::ManualClockScope clock;
    std::shared_ptr<FakeCreateFolioAPI> api = std::make_shared<FakeCreateFolioAPI>();
    test::ValidityLog validity;
    std::shared_ptr<TaxResidencyViewController> page;
    std::unique_ptr<test::FolioPageWindow> shown;
};

TEST_F(TaxResidencyScreenTest, theTaxStatusPresetsTheAnswer)
{
    struct Case {
        char const* why;
        std::optional<std::string> code;
        bool noChosen;
    };
    // A missing code and an empty one differ: without a code No is chosen as for 01, while an
    // empty text counts as some other status and leaves No unselected.
    Case const cases[] = {
        { "an individual pays tax in India only", "01", true },
        { "no code handed over at all", std::nullopt, true },
        { "an empty code", "", false },
        { "another tax status", "11", false },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.why);
        // One log serves every page opened here, so the previous case's reports are dropped;
        // otherwise an old one could satisfy the check below.
        validity.reports.clear();
        auto& screen = open(c.code);
        EXPECT_EQ(screen.noButton->isSelected(), c.noChosen);
        ASSERT_FALSE(validity.reports.empty());
        EXPECT_EQ(validity.reports.back(), c.noChosen) << "Next follows the answer while nothing is listed";
        EXPECT_FALSE(screen.addTaxContainerView->isHidden());
    }
}

TEST_F(TaxResidencyScreenTest, theFooterClosesAtThreeEntriesAndADeleteAsksFirst)
{
    auto& screen = open("11", { residency("United Kingdom", "GB"), residency("Singapore", "SG"), residency("Japan", "JP") });
    EXPECT_TRUE(validity.reports.back());
    EXPECT_FALSE(screen.tableView->isHidden());
    // Three entries are the limit, so the footer that offers another one shrinks to nothing.
    EXPECT_EQ(footerHeight(), 0);

    ASSERT_EQ(shown->driver.findAll("deleteButton").size(), 3u);
    shown->driver.tap(inRow("deleteButton", 1));
    ASSERT_NE(shown->driver.alert(), nullptr);
    EXPECT_EQ(shown->driver.alertMessage(), "Are you sure you want to delete?");
    EXPECT_EQ(shown->driver.alertActionTitles(), (std::vector<std::string> { "YES", "NO" }));
    // The row stays until YES is tapped, so the same delete has to be asked for again below.
    shown->driver.tapAlertAction("NO");
    EXPECT_EQ(screen.taxResidencyViewModel->addTaxResidencyModels().size(), 3u);

    shown->driver.tap(inRow("deleteButton", 1));
    shown->driver.tapAlertAction("YES");
    auto const& left = screen.taxResidencyViewModel->addTaxResidencyModels();
    ASSERT_EQ(left.size(), 2u);
    // Japan moves up from index 2 to 1 once Singapore is gone.
    EXPECT_EQ(left[1].countryName, "Japan");
    // With two entries left there is room for a third, and the footer returns.
    EXPECT_EQ(footerHeight(), 85);
}

TEST_F(TaxResidencyScreenTest, aNewEntryIsPickedTypedAndHandedBack)
{
    open("11");
    // The list is empty, so the form is reached from the page's first-entry button and not from
    // the footer.
    auto* form = openForm(shown->driver.find("addFirstButton"));
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->headerLabel->text(), "Add Tax Residency");
    EXPECT_FALSE(form->doneButton->isEnabled());
    EXPECT_EQ(form->doneButton->alpha(), 0.5);
    EXPECT_FALSE(validity.reports.back()) << "Yes is chosen while the form is open";

    auto& driver = shown->driver;
    // Tapping focuses the field, and its picker can be looked up after that.
    driver.tap(form->countryTextField);
    auto* countries = test::pickerOf(form->countryTextField);
    ASSERT_NE(countries, nullptr);
    ASSERT_EQ(countries->numberOfRows(0), 2);
    EXPECT_EQ(countries->textForRow(0, 0), "United Kingdom");
    EXPECT_EQ(countries->textForRow(1, 0), "Singapore");
    driver.selectPickerRow(countries, 1);
    driver.tap(form->taxIdTypeTextField); // leaving the country takes the turned row
    driver.tap(form->taxIdNumberTextField);
    EXPECT_EQ(form->taxIdTypeTextField->text(), "") << "the type left unturned takes nothing";
    // The second visit differs from the first in how it ends: moving to another field takes only a
    // row that was turned, while the keyboard's Done takes the first row unturned, here TIN.
    driver.tap(form->taxIdTypeTextField);
    driver.dismissKeyboard(); // Done takes the row shown
    driver.tap(form->taxIdNumberTextField);
    driver.type(form->taxIdNumberTextField, "SG-42");
    EXPECT_FALSE(form->doneButton->isEnabled()) << "the number counts once its field is left";
    driver.dismissKeyboard();
    EXPECT_TRUE(form->doneButton->isEnabled());
    EXPECT_EQ(form->doneButton->alpha(), 1.0);
    driver.tap(form->doneButton);
    driver.settle();

    auto const& entries = page->taxResidencyViewModel->addTaxResidencyModels();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].countryName, "Singapore");
    EXPECT_EQ(entries[0].countryNameCode, "SG");
    EXPECT_EQ(entries[0].taxIdTypeCode, "TIN");
    EXPECT_EQ(entries[0].taxIdNumber, "SG-42");
    // One listed entry makes the page valid although Yes is still chosen.
    EXPECT_TRUE(validity.reports.back());
    EXPECT_FALSE(page->noButton->isSelected()) << "coming back from the form keeps Yes";
}

TEST_F(TaxResidencyScreenTest, editingReplacesTheEntryAndCancelHandsNothingBack)
{
    open("11", { residency("United Kingdom", "GB"), residency("Singapore", "SG") });
    auto* form = openForm(inRow("editButton", 0));
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->headerLabel->text(), "Edit Tax Residency");
    EXPECT_EQ(form->countryTextField->text(), "United Kingdom");
    // A saved entry is complete, so Done is enabled before anything is touched.
    EXPECT_TRUE(form->doneButton->isEnabled());
    auto& driver = shown->driver;
    driver.tap(form->taxIdNumberTextField);
    driver.clear(form->taxIdNumberTextField);
    driver.type(form->taxIdNumberTextField, "GB-9");
    driver.dismissKeyboard();
    driver.tap(form->doneButton);
    driver.settle();
    auto const& entries = page->taxResidencyViewModel->addTaxResidencyModels();
    // Still two entries: the edited one is replaced at its own index, not appended.
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].taxIdNumber, "GB-9");
    EXPECT_EQ(entries[1].countryName, "Singapore");

    // Two entries are below the limit, so the footer's button is there to tap.
    form = openForm(shown->driver.find("addMoreButton"));
    ASSERT_NE(form, nullptr);
    driver.tap("cancelButton");
    driver.settle();
    EXPECT_EQ(page->taxResidencyViewModel->addTaxResidencyModels().size(), 2u);
}

// The page asks about residency outside India: an entry that names India (or the US, or Canada)
// opens without its country, and the wheel, which offers none of them, fills it.
TEST_F(TaxResidencyScreenTest, anEntryInACountryTheWheelLeavesOutWaitsForOneItOffers)
{
    // The type and number are filled in, which leaves the country as the one thing that keeps Done
    // disabled.
    open("11", { residency("India", "IN"), residency("Canada", "CA") });
    for (int row : { 0, 1 }) {
        SCOPED_TRACE(row);
        auto* form = openForm(inRow("editButton", row));
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(form->countryTextField->text(), "");
        EXPECT_FALSE(form->doneButton->isEnabled());
        auto& driver = shown->driver;
        driver.tap(form->countryTextField);
        // No row is turned here, so Done takes row 0, the United Kingdom.
        driver.dismissKeyboard();
        EXPECT_EQ(form->countryTextField->text(), "United Kingdom") << "the wheel opens on its first row";
        driver.tap(form->doneButton);
        driver.settle();
        auto const& entries = page->taxResidencyViewModel->addTaxResidencyModels();
        ASSERT_EQ(entries.size(), 2u);
        // After the second pass both rows hold GB: the same country may be listed twice.
        EXPECT_EQ(entries[static_cast<size_t>(row)].countryNameCode, "GB");
    }
}

// Done tapped while the number is still typed takes the number as the field shows it; cleared,
// the entry is incomplete and nothing is handed back.
TEST_F(TaxResidencyScreenTest, doneTappedWhileTheNumberIsTypedTakesTheTypedNumber)
{
    struct Case {
        char const* why;
        char const* typed;
        bool handedBack;
    };
    Case const cases[] = {
        { "a new number", "GB-10", true },
        { "the number cleared", "", false },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.why);
        open("11", { residency("United Kingdom", "GB") });
        auto* form = openForm(inRow("editButton", 0));
        ASSERT_NE(form, nullptr);
        auto& driver = shown->driver;
        driver.tap(form->taxIdNumberTextField);
        driver.clear(form->taxIdNumberTextField);
        driver.type(form->taxIdNumberTextField, c.typed);
        ASSERT_TRUE(form->doneButton->isEnabled()) << "the saved number still counts while typed";
        // The keyboard is still up and the field has not been left, so this tap must first take
        // the typed text and only then decide whether the entry is complete.
        EXPECT_TRUE(driver.tap(form->doneButton));
        driver.settle();
        auto const& entries = page->taxResidencyViewModel->addTaxResidencyModels();
        ASSERT_EQ(entries.size(), 1u);
        // N-1 is the number residency() gave the entry, so finding it again shows that nothing was
        // handed back.
        EXPECT_EQ(entries[0].taxIdNumber, c.handedBack ? c.typed : "N-1");
        // The form may be gone once the entry is handed back, so only its address is compared
        // here. It is used again just in the case where it stays open.
        EXPECT_EQ(driver.visible<AddTaxResidencyViewController>() == form, !c.handedBack) << "the form stays open";
        if (!c.handedBack) {
            EXPECT_EQ(form->taxIdNumberTextField->text(), "");
            EXPECT_FALSE(form->doneButton->isEnabled());
        }
    }
}

TEST_F(TaxResidencyScreenTest, withNoChosenTheListedEntriesStayOnScreenButAreNotSaved)
{
    auto& screen = open("11", { residency("United Kingdom", "GB") });
    EXPECT_EQ(screen.savedTaxResidencyModels().size(), 1u);
    shown->driver.tap(screen.noButton);
    // No is a complete answer in itself, whatever is listed.
    EXPECT_TRUE(validity.reports.back());
    EXPECT_FALSE(screen.tableView->isHidden());
    EXPECT_EQ(screen.taxResidencyViewModel->addTaxResidencyModels().size(), 1u);
    // The view model still holds the entry; the answer decides what is saved. The same call gave
    // one entry while Yes was chosen.
    EXPECT_TRUE(screen.savedTaxResidencyModels().empty());
}

}

// The add form is a sheet over the wizard: its bar below the status-bar band, its texts apart,
// its Done readable while disabled, and the fields right under the bar.
TEST_F(TaxResidencyScreenTest, theFormIsLaidOutAsASheetOnEachPhone)
{
    for (auto size : test::phoneSizes) {
        SCOPED_TRACE(std::to_string(static_cast<int>(size.width)) + "x" + std::to_string(static_cast<int>(size.height)));
        // Created before open(), so the page and the form are laid out at this size; it lasts for
        // one pass of the loop.
        test::PhoneScreen phone(size);
        open("11");
        auto* form = openForm(shown->driver.find("addFirstButton"));
        ASSERT_NE(form, nullptr);
        ASSERT_EQ(form->view()->bounds().size, size);
        auto* bar = form->headerLabel->superview();
        auto* cancel = dynamic_cast<ui::Button*>(shown->driver.find("cancelButton"));
        test::expectSheetBarReads(*bar, *form->headerLabel, { cancel, form->doneButton }, *form->doneButton);
        // The distance between the first two fields is taken from the layout itself and serves as
        // the measure for the space under the bar.
        double gap = form->taxIdTypeTextField->frame().minY() - form->countryTextField->frame().maxY();
        test::expectNoBlankBand({ form->countryTextField, form->taxIdTypeTextField, form->taxIdNumberTextField },
            bar->frame().maxY(), gap);
    }
}

// The lines between entries stand inside the side margins, as the entries' text does.
TEST_F(TaxResidencyScreenTest, theListsLinesStandInsideTheMargins)
{
    for (auto size : test::phoneSizes) {
        SCOPED_TRACE(std::to_string(static_cast<int>(size.width)) + "x" + std::to_string(static_cast<int>(size.height)));
        test::PhoneScreen phone(size);
        open("11", { residency("United States", "US"), residency("Canada", "CA") });
        auto& list = *page->tableView;
        auto box = test::frameInWindow(list);
        // The title's left edge is the reference, so the margin follows the layout instead of a
        // fixed number.
        auto* title = inRow("titleLabel", 0);
        ASSERT_NE(title, nullptr);
        double margin = test::frameInWindow(*title).minX();
        // The insets count inwards from the list's own edges, so those edges are added to compare
        // in window coordinates. With a title at 16 in a window 375 wide, the line would have to
        // run from 16 to 359.
        EXPECT_EQ(box.minX() + list.separatorInset.left, margin);
        EXPECT_EQ(box.maxX() - list.separatorInset.right, size.width - margin);
    }
}
