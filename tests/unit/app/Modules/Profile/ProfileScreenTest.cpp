// The profile tab as a finger drives it over the fake transport: the header and rows from the
// basic profile, the mapped folios, the edit entries and the picture.
#include "app/CustomViews/BluishTextButton.h"
#include "app/CustomViews/LightContentLabel.h"
#include "app/Modules/BaseDataController/EndPointUrl.h"
#include "app/Modules/MyFolio/View/MyFolioTableViewCell.h"
#include "app/Modules/Profile/View/Cells/ProfileBasicInfoTableViewCell.h"
#include "app/Modules/Profile/View/Cells/ProfileEditTableViewCell.h"
#include "app/Modules/Profile/View/FolioDetailsViewController.h"
#include "app/Modules/Profile/View/ProfileChangeMobileViewController.h"
#include "app/Modules/Profile/View/ProfileViewController.h"
#include "app/Modules/Profile/ViewModel/ProfileViewModel.h"
#include "app/Modules/Tabbar/View/TabBarViewController.h"
#include "platform/json/Dict.h"
#include "platform/services/ProgressHUD.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImagePickerController.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TextMetric.h"
#include "tests/support/PhoneScreen.h"
#include "tests/support/SignInTestSupport.h"
#include "tests/support/SignedInShell.h"
#include "tests/unit/app/Modules/Profile/ScreenTestHelpers.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace plenwick;

namespace {

// Drives the signed-in app's tab 3 with queued replies and simulated taps, then reads back labels,
// rows, pushed screens and recorded requests. Each step has the same order: queue the reply, do
// what sends the request, advance the clock, and only then look at the screen. The tests share
// this constant dictionary, so one that needs other data changes a copy. The last suite runs on
// the same fixture once per phone size and measures laid-out frames where the others compare text
// and counts.
Dict const basicInfo { { "name", "Asha Verma" }, { "panNumber", "ABCDE1234F" }, { "mobileNo", "9876543210" },
    { "taxStatus", "Resident Individual" }, { "permanentAddress", "Pune" }, { "kycStatus", "KYC Verified" },
    { "kycVerified", "true" } };

class ProfileScreenTest : public ::testing::Test {
protected:
    // The tabs have to be in place before a test body runs, since the tests reach the profile
    // through app.tab(3).
    ProfileScreenTest() { app.installTabs(); }

    /// The profile tab, shown with `profile` as the first reply.
    ProfileViewController* openProfile(Dict const& profile)
    {
        // Queued before the tap, because the profile asks for its data as soon as its tab is
        // shown.
        app.shell.replies.push_back(test::envelope(true, "ok", profile));
        app.driver.tapTabItem(app.tabs(), 3);
        app.driver.advance(1);
        // The profile is the root of the tab's own navigation stack, hence front(). A root of
        // another type casts to null, which the tests assert against before using the screen.
        return dynamic_cast<ProfileViewController*>(app.tab(3)->viewControllers().front().get());
    }

    // Looks in section 0 and yields null when the row has no cell or a cell of another type.
    // Callers that dereference the result at once rely on index and type agreeing, for example 3
    // with the edit row.
    template<class Cell>
    Cell* row(ProfileViewController& screen, int index)
    {
        return dynamic_cast<Cell*>(screen.tableView->cellForRow(ui::IndexPath(index, 0)));
    }

    // Camera availability is set through a static call and so outlives one fixture. Putting it
    // back to false keeps the no-camera case of the picture test true whatever ran before it.
    ~ProfileScreenTest() override { ui::ImagePickerController::setSourceTypeAvailable(ui::ImagePickerControllerSourceType::Camera, false); }

    // GoogleTest builds a new fixture for each test, so each one starts with a shell of its own.
    test::SignedInShell app;
};

// Visits the profile twice on one screen object: first with a full reply, then with account
// details alone. The edit entry tapped at the end shows which values outlived the second reply.
TEST_F(ProfileScreenTest, eachAppearanceFetchesTheProfileWithoutOverlayAndFillsHeaderAndRows)
{
    // A baseline for counting one request per appearance: before + 1 after the first visit, before
    // + 2 after the second.
    auto before = test::requestsTo(app, EndPointUrl::basicProfile).size();
    auto* screen = openProfile(Dict { { "basicInfo", basicInfo },
        { "accountDetails", Dict { { "emailId", "asha@x.in" }, { "userId", "demo.investor" } } } });
    ASSERT_NE(screen, nullptr);
    auto sent = test::requestsTo(app, EndPointUrl::basicProfile);
    ASSERT_EQ(sent.size(), before + 1);
    EXPECT_EQ(sent.back().method, "GET");
    EXPECT_FALSE(services::ProgressHUD::isVisible());
    EXPECT_EQ(screen->nameLabel->text(), "Asha Verma");
    // basicInfo holds no date of birth, so the label shows its dashes.
    EXPECT_EQ(screen->dobLabel->text(), "--/---/----");
    EXPECT_EQ(screen->kycStatusLabel->text(), "(KYC Verified)");
    // kycVerified arrives as the text "true" and not as a boolean, so the label gets its wording
    // but stays hidden.
    EXPECT_TRUE(screen->kycStatusLabel->isHidden()) << "a text flag is no flag";
    ASSERT_EQ(screen->tableView->numberOfRows(0), 8);
    EXPECT_EQ(row<ProfileBasicInfoTableViewCell>(*screen, 5)->descLabel->text(), "*********");
    // The two leading spaces belong to the title; comparing with the bare words would fail.
    EXPECT_EQ(row<ProfileEditTableViewCell>(*screen, 3)->editButton->title(ui::ControlState::Normal), "  Edit Basic Info");

    // Without "basicInfo" the account rows fill and the header stays.
    app.shell.replies.push_back(test::envelope(true, "ok", Dict { { "accountDetails", Dict { { "userId", "u2" } } } }));
    // Leaving for tab 0 first is what makes the profile appear a second time when tab 3 is tapped.
    app.driver.tapTabItem(app.tabs(), 0);
    app.driver.tapTabItem(app.tabs(), 3);
    app.driver.advance(1);
    EXPECT_EQ(test::requestsTo(app, EndPointUrl::basicProfile).size(), before + 2);
    EXPECT_EQ(screen->nameLabel->text(), "Asha Verma");
    EXPECT_EQ(row<ProfileBasicInfoTableViewCell>(*screen, 4)->descLabel->text(), "u2");

    ASSERT_TRUE(app.driver.tap(row<ProfileEditTableViewCell>(*screen, 3)->editButton));
    app.driver.advance(1);
    auto* mobile = dynamic_cast<ProfileChangeMobileViewController*>(app.tab(3)->topViewController());
    ASSERT_NE(mobile, nullptr);
    // Both values come from the first reply, as the second had no "basicInfo" to replace them.
    EXPECT_EQ(mobile->pan, "ABCDE1234F");
    EXPECT_EQ(mobile->phone, "9876543210");
}

// Only the PAN is taken out of the copy, so a refusal to open the page can be put down to that one
// field.
TEST_F(ProfileScreenTest, theMobileChangeOpensOnlyWithAPan)
{
    Dict withoutPan = basicInfo;
    withoutPan.erase("panNumber");
    auto* screen = openProfile(Dict { { "basicInfo", withoutPan } });
    ASSERT_NE(screen, nullptr);
    // Taken after the profile has loaded, so that its own request is not counted against the tap.
    auto sentBefore = app.shell.requests().size();

    ASSERT_TRUE(app.driver.tap(row<ProfileEditTableViewCell>(*screen, 3)->editButton));
    app.driver.advance(1);
    // The one controller left is the profile itself.
    EXPECT_EQ(app.tab(3)->viewControllers().size(), 1u) << "nothing pushed";
    EXPECT_TRUE(app.driver.isTextShown("Some error occurred, Please try again."));
    EXPECT_EQ(app.shell.requests().size(), sentBefore) << "nothing sent";
}

// The rows are built from the values of "folioMap", not its keys: "a" maps to 1029384756, and that
// number must reach both the row and the details page.
TEST_F(ProfileScreenTest, theFolioTabListsTheMappedFoliosAndOpensOnesDetails)
{
    auto* screen = openProfile(Dict { { "basicInfo", basicInfo } });
    ASSERT_NE(screen, nullptr);
    app.shell.replies.push_back(test::envelope(true, "ok", Dict { { "folioMap", Dict { { "a", "1029384756" } } } }));
    ASSERT_TRUE(app.driver.tap(screen->folioDetailButton));
    app.driver.advance(1);
    ASSERT_EQ(screen->tableView->numberOfRows(0), 1);
    EXPECT_EQ(row<MyFolioTableViewCell>(*screen, 0)->folioNumberLabel->text(), "1029384756");
    // Called on the controller directly, since the only row here is a folio cell and not an edit
    // row.
    screen->didTapEditButton(true);
    EXPECT_EQ(app.tab(3)->viewControllers().size(), 1u) << "no edit entry on the folio tab";

    ASSERT_TRUE(app.driver.selectRow(screen->tableView, ui::IndexPath(0, 0)));
    app.driver.advance(1);
    auto* details = dynamic_cast<FolioDetailsViewController*>(app.tab(3)->topViewController());
    ASSERT_NE(details, nullptr);
    EXPECT_EQ(details->folioNumber, "1029384756");
}

TEST_F(ProfileScreenTest, aPictureComesFromTheGalleryWhenNoCameraIsThereAndARefusalPutsTheOldOneBack)
{
    auto* screen = openProfile(Dict { { "basicInfo", basicInfo }, { "profileImageUrl", "" } });
    ASSERT_NE(screen, nullptr);
    // Kept from before the picker opens, to tell the old picture from the white 8 by 8 one after
    // the refusal.
    auto shown = screen->imageView->image();

    screen->editImageTapped();
    ASSERT_TRUE(app.driver.tapAlertAction("Camera"));
    EXPECT_TRUE(test::toastShown(app, "No Camera Found"));
    EXPECT_EQ(app.driver.imagePicker(), nullptr);

    screen->editImageTapped();
    ASSERT_TRUE(app.driver.tapAlertAction("Gallery"));
    app.driver.settle();
    ASSERT_NE(app.driver.imagePicker(), nullptr);
    EXPECT_TRUE(screen->isProfilePicView);
    // The refusal must be queued before the picture is picked, because picking starts the upload
    // with no further tap.
    app.shell.replies.push_back(test::envelope(false, "No picture was received."));
    auto picked = ui::Image::filled({ 8, 8 }, ui::Color::white());
    ASSERT_TRUE(app.driver.pickImage(picked));
    app.driver.advance(1);
    auto sent = test::requestsTo(app, EndPointUrl::updateProfileImage);
    ASSERT_EQ(sent.size(), 1u);
    // The body is multipart, so the part's header lines are searched for in it instead of
    // comparing the body as a whole.
    EXPECT_NE(sent[0].body.find("Content-Disposition: form-data; name=\"file\"; filename=\"image.jpeg\""), std::string::npos);
    EXPECT_NE(sent[0].body.find("Content-Type: image/jpeg"), std::string::npos);
    EXPECT_TRUE(test::toastShown(app, "No picture was received."));
    EXPECT_EQ(screen->imageView->image(), shown);
    EXPECT_FALSE(screen->isProfilePicView);
    // The single request is the one from openProfile. The picker covering and uncovering the
    // profile must not count as an appearance, unlike the tab switch in the first test.
    EXPECT_EQ(test::requestsTo(app, EndPointUrl::basicProfile).size(), 1u) << "the picker's leaving fetches nothing";
}

using ProfileOnAPhoneTest = test::OnEachPhone<ProfileScreenTest>;

// A long address shows whole: its row takes as many lines as it needs, no more, and the next row follows.
TEST_P(ProfileOnAPhoneTest, aLongAddressShowsWholeAndPushesTheNextRow)
{
    auto info = basicInfo;
    info["permanentAddress"] = "Flat 12, Sunshine Apartments, Baner Road, near Balewadi Stadium, Pune 411045";
    auto* screen = openProfile(Dict { { "basicInfo", info }, { "accountDetails", Dict { { "userId", "demo.investor" } } } });
    ASSERT_NE(screen, nullptr);
    // Runs everything pending, so that the frames measured below are final.
    app.shell.clock.runUntilIdle();
    ProfileBasicInfoTableViewCell* address = nullptr;
    int index = 0;
    // The increment runs before the condition is tested again, so index ends one past the address
    // row: found at 2, it leaves as 3. The next-row check at the end depends on this.
    for (; index < screen->tableView->numberOfRows(0) && !address; ++index) {
        auto* cell = row<ProfileBasicInfoTableViewCell>(*screen, index);
        if (cell && cell->titleLabel->text() == "Permanent Address")
            address = cell;
    }
    ASSERT_NE(address, nullptr);
    auto& value = *address->descLabel;
    // A line limit of 0 means no limit, giving the height of the full text at the label's real
    // width. The second measurement uses the label's own limit, so equal heights mean that nothing
    // is cut off.
    auto whole = ui::textSize(value.text().value_or(""), value.font(), value.bounds().width(), 0);
    // Makes sure the text really wraps; with a single line the checks that follow would prove
    // little.
    EXPECT_GT(whole.height, 30) << "the address takes more than a line on this phone";
    auto shown = ui::textSize(value.text().value_or(""), value.font(), value.bounds().width(), value.numberOfLines());
    EXPECT_EQ(shown.height, whole.height) << "no line of it is cut";
    EXPECT_LE(whole.height, value.bounds().height() + 0.5);
    // No taller than its lines either: a browser draws them in the box's middle.
    EXPECT_LE(value.bounds().height(), std::ceil(whole.height) + 0.5) << "the row is sized for lines the label does not draw";
    test::expectInsideParent(value);
    // Window coordinates are used because a label's frame and its cell's frame are relative to
    // different parents.
    EXPECT_LE(test::frameInWindow(value).maxY(), test::frameInWindow(*address).maxY() + 0.5);
    // index already stands on the row after the address. When that row has no cell, there is
    // nothing to compare.
    if (auto* next = screen->tableView->cellForRow(ui::IndexPath(index, 0))) {
        EXPECT_LE(test::frameInWindow(*address).maxY(), test::frameInWindow(*next).minY() + 0.5);
    }
}

INSTANTIATE_TEST_SUITE_P(Phones, ProfileOnAPhoneTest, ::testing::ValuesIn(test::phoneSizes), test::phoneName);

}
