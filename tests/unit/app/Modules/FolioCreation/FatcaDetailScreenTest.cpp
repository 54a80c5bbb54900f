// The FATCA and PEP page driven as a finger would: defaults from the lists, the PEP choice and
// what the city field takes.
#include "app/Modules/FolioCreation/View/FatcaDetailViewController.h"

#include "app/CustomViews/BalckTextButton.h"
#include "app/CustomViews/CustomTextField.h"
#include "tests/unit/app/CustomViews/PickerOf.h"
#include "tests/support/PhoneScreen.h"
#include "tests/unit/app/Modules/FolioCreation/FolioTestSupport.h"

#include <gtest/gtest.h>

using namespace plenwick;
using test::FakeCreateFolioAPI;

namespace {

// The fixture prepares the lists in its constructor, and each test then calls open with or without
// saved details. Its members are destroyed in reverse order: the window goes before the page it
// shows, and the clock goes last.
class FatcaDetailScreenTest : public ::testing::Test {
protected:
    FatcaDetailScreenTest()
    {
        // Must come before open, which creates the page from the folio storyboard.
        registerAllStoryboards();
        // India is the second country and Residential the second address type, so a default that
        // merely took the first row would be noticed.
        api->onCountry = FakeCreateFolioAPI::reply(CountryListReply { true, "OK",
            std::vector<CountryModel> { { "GB", "United Kingdom" }, { "IN", "India" } } });
        api->onAddressType = FakeCreateFolioAPI::reply(AddressTypeListReply { true, "OK",
            std::vector<AddressTypeModel> { { "Business", "BUSINESS" }, { "Residential", "RESIDENTIAL" } } });
    }

    // Builds the page with the fake API and shows it. The returned reference stays good as long as
    // the fixture holds the page, that is until the test ends or open is called again.
    FatcaDetailViewController& open(std::optional<FatcaDetailsModel> saved = std::nullopt)
    {
        page = instantiate<FatcaDetailViewController>(AppStoryboard::folio);
        // The API and the view model are set before the page is watched or shown, so neither step
        // meets a page without them.
        page->API = api;
        page->fatcaDetailViewModel = std::make_shared<FatcaDetailsViewModel>(std::move(saved));
        // Watching starts before the window appears, so reports made while the page is being shown
        // are logged too.
        validity.watch(page->validity());
        shown = std::make_unique<test::FolioPageWindow>(page);
        return *page;
    }

    test::ManualClockScope clock;
    std::shared_ptr<FakeCreateFolioAPI> api = std::make_shared<FakeCreateFolioAPI>();
    test::ValidityLog validity;
    std::shared_ptr<FatcaDetailViewController> page;
    std::unique_ptr<test::FolioPageWindow> shown;
};

TEST_F(FatcaDetailScreenTest, aNewFolioTakesTheDefaultsAndIsValidOnceACityIsGiven)
{
    auto& screen = open();
    // A reference and not a copy, so the later checks see what each tap and each typed text
    // changed.
    auto const& model = screen.fatcaDetailViewModel->fatcaDetailsModel;
    EXPECT_TRUE(screen.noneButton->isSelected());
    EXPECT_EQ(model.politicalStatus, "NONE");
    EXPECT_EQ(model.birthCountryCode, "IN");
    EXPECT_EQ(model.birthCountryName, "India");
    EXPECT_EQ(model.addressTypeCode, "RESIDENTIAL");
    EXPECT_EQ(screen.addressTextField->text(), "Residential");
    // The city is the one answer without a default, and it alone keeps the page invalid.
    EXPECT_FALSE(validity.reports.back());

    auto& driver = shown->driver;
    driver.tap(screen.cityTextField);
    // Refused characters drop out one by one while the rest of the text goes on: "Pune-1 City"
    // loses the hyphen and the 1 and keeps its single space.
    driver.type(screen.cityTextField, "Pune-1 City");
    EXPECT_EQ(screen.cityTextField->text(), "Pune City") << "digits and hyphens are refused, single spaces taken";
    // The model and the validity are read only after the keyboard is gone, when editing the city
    // has ended.
    driver.dismissKeyboard();
    EXPECT_EQ(model.birthPlaceName, "Pune City");
    EXPECT_TRUE(validity.reports.back());

    // The three buttons act as one choice: picking this one must also deselect the default, None.
    driver.tap(screen.relatedToPoliticallyExposedButton);
    EXPECT_EQ(model.politicalStatus, "POLITICALLY_RELATED");
    EXPECT_TRUE(screen.relatedToPoliticallyExposedButton->isSelected());
    EXPECT_FALSE(screen.noneButton->isSelected());
    // The choice shows as a radio mark, not only as a state nobody sees.
    EXPECT_EQ(screen.relatedToPoliticallyExposedButton->currentTitle(), "●  Related to a politically exposed person");
    EXPECT_EQ(screen.noneButton->currentTitle(), "○  None of these");
    EXPECT_EQ(screen.politicallyExposedButton->currentTitle(), "○  Politically exposed person");

    driver.tap(screen.cityTextField);
    // Emptying the city makes a page invalid that was valid before, although the other answers
    // still stand.
    driver.clear(screen.cityTextField);
    driver.dismissKeyboard();
    EXPECT_FALSE(validity.reports.back());
}

TEST_F(FatcaDetailScreenTest, savedCodesShowTheirNamesAndAPickReplacesThem)
{
    // Only codes are saved for the country and the address type, so their names must come from the
    // loaded lists. All three choices differ from the defaults, so a default that overwrote a
    // saved one would show.
    FatcaDetailsModel saved;
    saved.birthCountryCode = "GB";
    saved.addressTypeCode = "BUSINESS";
    saved.politicalStatus = "POLITICAL";
    saved.birthPlaceName = "London";
    auto& screen = open(saved);
    EXPECT_EQ(screen.countryTextField->text(), "United Kingdom");
    EXPECT_EQ(screen.addressTextField->text(), "Business");
    EXPECT_TRUE(screen.politicallyExposedButton->isSelected());
    // The saved city completes the answers, so the page is valid without any input.
    EXPECT_TRUE(validity.reports.back());

    auto& driver = shown->driver;
    driver.tap(screen.countryTextField);
    // Rows count from zero, so row 1 is India, the second country set up by the fixture.
    driver.selectPickerRow(test::pickerOf(screen.countryTextField), 1);
    driver.dismissKeyboard();
    EXPECT_EQ(screen.fatcaDetailViewModel->fatcaDetailsModel.birthCountryCode, "IN");
    EXPECT_EQ(screen.countryTextField->text(), "India");
}

// A 320x568 phone gets a tighter page: the caption that floats over the filled birth country
// stands below the last answer, not on it.
class SmallFatcaDetailScreenTest : private test::PhoneScreen, public FatcaDetailScreenTest { };

// The phone screen is the first base class, so it is set up before the fixture's own members and
// before open shows the page.
TEST_F(SmallFatcaDetailScreenTest, theBirthCountrysCaptionStandsBelowTheLastAnswer)
{
    auto& screen = open();
    // Makes sure the small phone is really in effect; on a wider page the comparison below would
    // prove nothing about the tight layout.
    ASSERT_EQ(screen.view()->bounds().width(), 320);
    // The field has to be filled, since the caption floats above it only then.
    ASSERT_EQ(screen.countryTextField->text(), "India");
    // The caption lies inside the text field, so its own frame is relative to that field. Both
    // frames are therefore converted to the window before they are compared.
    ASSERT_EQ(screen.countryTextField->placeholderLabel->superview(), screen.countryTextField.get());
    // y grows downwards, so the button's lower edge may touch the caption's upper edge but not
    // pass it.
    EXPECT_LE(test::frameInWindow(*screen.noneButton).maxY(), test::frameInWindow(*screen.countryTextField->placeholderLabel).minY());
}

}
