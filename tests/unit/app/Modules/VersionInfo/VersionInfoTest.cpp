// The update check: the order of version texts, the decision for each reply and skip memory,
// the request on the wire, and the alert as the landing screen shows it.
#include "app/Helper/ServiceAddresses.h"
#include "app/Modules/LoginAndRegistration/View/LandingViewController.h"
#include "app/Modules/VersionInfo/DataController/VersionInfoDataController.h"
#include "app/Modules/VersionInfo/Model/VersionOrder.h"
#include "app/Modules/VersionInfo/ViewModel/VersionInfoViewModel.h"
#include "platform/store/Bundle.h"
#include "platform/store/UserDefaults.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/Application.h"
#include "tests/support/Recorder.h"
#include "tests/support/SignInScreenFixture.h"

#include <gtest/gtest.h>

#include <ostream>

namespace plenwick {

// Checks the update prompt from the comparison of two version texts up to the buttons a user sees.
// The decision tests feed a fixed reply through a fake API into the view model, then compare both
// the published decision and the settings left behind. The controller and alert tests script
// server replies instead and let the real request run. The app version and the user defaults are
// shared by the whole process, so fixtures install their own values and undo them. Replies must be
// scripted before the request starts, and the queue must run before results are read.
void PrintTo(VersionDecision const& decision, std::ostream* out)
{
    *out << "{ show " << decision.showAlert << ", \"" << decision.storeVersion << "\", force " << decision.forceUpdate << " }";
}

}

using namespace plenwick;

namespace {

/// The running app's version, for the length of a test.
class AppVersionScope {
public:
    // The old version is read in the initializer list, before the body overwrites it, because the
    // destructor needs it to restore the bundle.
    explicit AppVersionScope(std::string version)
        : previous_(store::Bundle::main().string("CFBundleShortVersionString"))
    {
        set(std::move(version));
    }
    // If the bundle had no version before, an empty Dict is written back in place of a text.
    ~AppVersionScope() { store::Bundle::main().setValue(previous_ ? Dict(*previous_) : Dict(), "CFBundleShortVersionString"); }
    void set(std::string version) { store::Bundle::main().setValue(Dict(std::move(version)), "CFBundleShortVersionString"); }

private:
    std::optional<std::string> previous_;
};

class FakeVersionAPI final : public VersionAPI {
public:
    explicit FakeVersionAPI(VersionReply reply)
        : reply(std::move(reply))
    {
    }
    rx::Observable<VersionReply> configDetails() override
    {
        // Counts calls of the method, not subscriptions to what it returns, so a caller that
        // shares one observable among subscribers leaves the count at 1.
        ++calls;
        return rx::just(reply);
    }
    VersionReply reply;
    int calls = 0;
};

// Builds a successful reply that always holds a record. Passing nullopt as the version gives a
// record without a version, which is a different case from a reply with no record at all.
VersionReply storeOffers(std::optional<std::string> version, std::optional<bool> forceUpdate = std::nullopt)
{
    return { true, "Success", VersionModel { std::move(version), forceUpdate } };
}

// The two settings of a skip; an absent "storeVersion" reads as empty.
struct SkipMemory {
    std::string storeVersion;
    bool skipVersion = false;
    bool operator==(SkipMemory const&) const = default;
};

TEST(VersionOrder, digitRunsCompareAsNumbers)
{
    struct Case {
        char const* left;
        char const* right;
        // Compared for equality, so compareVersions must return exactly -1, 0 or 1 and not just a
        // number of the right sign.
        int order;
    };
    // In "1.10" against "1.9" the second runs compare as 10 and 9, although as plain text "1.10"
    // would sort first. Leading zeros do not count, so "1.01" equals "1.1". The 30-digit pair
    // differs only in its last digit and is too large for a 64-bit integer, so a conversion to
    // such a type would fail here.
    Case const cases[] = {
        { "1.10", "1.9", 1 },
        { "1.9", "1.10", -1 },
        { "2.0", "2.0", 0 },
        { "2.0.1", "2.0", 1 },
        { "2.0", "2.0.1", -1 },
        { "1.0.10", "1.0.9", 1 },
        { "1.01", "1.1", 0 },
        { "10.0", "9.99", 1 },
        { "123456789012345678901234567890", "123456789012345678901234567891", -1 },
        { "1.0b", "1.0a", 1 },
        { "", "1.0", -1 },
        { "", "", 0 },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(std::string(c.left) + " vs " + c.right);
        EXPECT_EQ(compareVersions(c.left, c.right), c.order);
    }
    // Newer is strict: equal versions must give false, or a current app would be told to update.
    EXPECT_TRUE(isNewerVersion("1.10", "1.9"));
    EXPECT_FALSE(isNewerVersion("2.0", "2.0"));
}

class VersionDecisionTest : public ::testing::Test {
protected:
    // The members are already built when this body runs, so the address handed over is that of a
    // live object.
    VersionDecisionTest() { ZORVUserDefault::setUserDefault(&defaults); }
    // Runs before the members are destroyed, so the global pointer is cleared while the defaults
    // still exist and never dangles.
    ~VersionDecisionTest() override { ZORVUserDefault::setUserDefault(nullptr); }

    SkipMemory memory() const { return { defaults.string("storeVersion").value_or(""), defaults.boolean("skipVersion") }; }
    // Both settings are removed first, since the defaults outlive a single table row. Empty or
    // false fields are then left absent, so an empty memory means keys that are not there, not
    // keys holding blank values.
    void remember(SkipMemory const& skip)
    {
        defaults.removeObject("storeVersion");
        defaults.removeObject("skipVersion");
        if (!skip.storeVersion.empty())
            defaults.set(skip.storeVersion, "storeVersion");
        if (skip.skipVersion)
            defaults.set(true, "skipVersion");
    }

    test::ManualClockScope clock;
    // Must stay declared above the defaults, whose initializer asks for this folder's path.
    // Destruction runs in reverse, so the defaults go before the folder.
    test::TemporaryFolder folder;
    store::UserDefaults defaults { folder.path().string() };
    AppVersionScope appVersion { "1.0" };
};

TEST_F(VersionDecisionTest, eachReplyAgainstTheRunningVersionAndTheSkipMemory)
{
    struct Case {
        char const* why;
        char const* app;
        SkipMemory before;
        VersionReply reply;
        VersionDecision decision;
        SkipMemory after;
    };
    SkipMemory const none;
    SkipMemory const skipped21 { "2.1", true };
    // With app 2.0 and 2.1 skipped, an offer of 2.1 is hidden yet the decision still carries
    // "2.1", while an offer that is not newer gives a wholly empty decision. An offer of 2.2, or
    // 2.1 made compulsory, is shown and clears both settings. A failed or empty reply leaves the
    // memory as it was.
    Case const cases[] = {
        { "1.10 is newer than 1.9", "1.9", none, storeOffers("1.10"), { true, "1.10", false }, none },
        { "same version", "2.0", none, storeOffers("2.0"), {}, none },
        { "a longer version is newer", "2.0", none, storeOffers("2.0.1"), { true, "2.0.1", false }, none },
        { "an older store version", "1.10", none, storeOffers("1.9", true), {}, none },
        { "compulsory", "1.0", none, storeOffers("1.1", true), { true, "1.1", true }, none },
        { "explicitly optional", "1.0", none, storeOffers("1.1", false), { true, "1.1", false }, none },
        { "the skipped version again: nothing, and the skip stays", "2.0", skipped21, storeOffers("2.1"), { false, "2.1", false }, skipped21 },
        { "a newer version than the skipped one: shown, skip forgotten", "2.0", skipped21, storeOffers("2.2"), { true, "2.2", false }, none },
        { "the skipped version made compulsory", "2.0", skipped21, storeOffers("2.1", true), { true, "2.1", true }, none },
        { "a version remembered without the skip flag", "2.0", { "2.1", false }, storeOffers("2.1"), { true, "2.1", false }, none },
        { "a skip of another version is not looked at when nothing is newer", "2.1", skipped21, storeOffers("2.1"), {}, skipped21 },
        { "no current version", "1.0", none, storeOffers(std::nullopt, true), {}, none },
        { "no record", "1.0", skipped21, { true, "Success", std::nullopt }, {}, skipped21 },
        { "a failed request", "1.0", none, { false, "No internet connection!!!", std::nullopt }, {}, none },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.why);
        // Version and memory are set anew for each row, because the previous row may have changed
        // either.
        appVersion.set(c.app);
        remember(c.before);
        auto api = std::make_shared<FakeVersionAPI>(c.reply);
        Recorder<VersionDecision> decisions(VersionInfoViewModel().versionInfo(api));
        EXPECT_TRUE(decisions.values().empty()) << "delivered on a later turn of the main queue";
        clock.runUntilIdle();
        // The one-element vector also proves that a check publishes a single decision before it
        // completes.
        EXPECT_EQ(decisions.values(), (std::vector { c.decision }));
        EXPECT_TRUE(decisions.completed());
        EXPECT_EQ(api->calls, 1);
        EXPECT_EQ(memory(), c.after);
    }
}

TEST_F(VersionDecisionTest, oneCheckAsksOnceForTwoSubscribers)
{
    appVersion.set("1.0");
    auto api = std::make_shared<FakeVersionAPI>(storeOffers("1.1"));
    auto check = VersionInfoViewModel().versionInfo(api);
    Recorder<VersionDecision> first(check);
    Recorder<VersionDecision> second(check);
    // Both recorders subscribe before the queue runs, so they wait on the same check and its one
    // request.
    clock.runUntilIdle();
    EXPECT_EQ(api->calls, 1);
    EXPECT_EQ(second.values(), first.values());
}

class VersionInfoDataControllerTest : public ::testing::Test {
protected:
    // With the tokens reset, the request is expected to carry the client credential as Basic
    // authorization, which the header test relies on.
    VersionInfoDataControllerTest() { ZORVUserDefault::resetTokens(); }

    // Runs one request to its end and returns its single reply. The checks are EXPECT because
    // gtest's ASSERT cannot be used in a function that returns a value; the fallback to a default
    // reply avoids calling front() on an empty list.
    VersionReply only()
    {
        Recorder<VersionReply> recorder(VersionInfoDataController().configDetails());
        EXPECT_TRUE(shell.runUntil([&] { return recorder.completed(); }));
        EXPECT_EQ(recorder.values().size(), 1u);
        return recorder.values().empty() ? VersionReply() : recorder.values().front();
    }

    test::AppShellEnvironment shell;
};

TEST_F(VersionInfoDataControllerTest, getsTheConfigurationWithTheCommonHeaders)
{
    shell.replies.push_back(test::envelope(true, "Success", Dict { { "iOS", { { "currentVersion", "1.2" } } } }));
    only();
    auto sent = shell.requests();
    // Stops the test when the count is wrong, so that the index below stays in range.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].method, "GET");
    EXPECT_EQ(sent[0].url, "https://localhost:8443/api/v1/mobile/config/details");
    EXPECT_TRUE(sent[0].body.empty());
    EXPECT_EQ(sent[0].headers.value("Authorization"), "Basic " + ZORVUserDefault::clientCredential());
    EXPECT_EQ(sent[0].headers.value("app-type"), "M");
}

TEST_F(VersionInfoDataControllerTest, theRecordIsTheDatasIOSObject)
{
    struct Case {
        char const* why;
        net::FakeReply scripted;
        VersionReply expected;
    };
    // A number for "currentVersion" or a text for "forceUpdate" empties just that field, and the
    // record still exists. An "iOS" entry that is itself a text yields no record. A refused reply
    // drops its record even when the data is well formed, but keeps the server's message.
    Case const cases[] = {
        { "both keys", test::envelope(true, "Success", Dict { { "iOS", { { "currentVersion", "1.2" }, { "forceUpdate", true } } }, { "android", { { "currentVersion", "9" } } } }),
            { true, "Success", VersionModel { "1.2", true } } },
        { "keys of other types are left empty", test::envelope(true, "Success", Dict { { "iOS", { { "currentVersion", 1.2 }, { "forceUpdate", "true" } } } }),
            { true, "Success", VersionModel {} } },
        { "no iOS record", test::envelope(true, "Success", Dict { { "android", { { "currentVersion", "9" } } } }), { true, "Success", std::nullopt } },
        { "an iOS record that is no object", test::envelope(true, "Success", Dict { { "iOS", "1.2" } }), { true, "Success", std::nullopt } },
        { "refused", test::envelope(false, "Not now", Dict { { "iOS", { { "currentVersion", "1.2" } } } }), { false, "Not now", std::nullopt } },
        { "server error", net::FakeReply::json("{}", 500), { false, "Some error occurred, Please try again.", std::nullopt } },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.why);
        shell.replies.push_back(c.scripted);
        EXPECT_EQ(only(), c.expected);
    }
}

// The alert on the landing screen, which runs the check each time it is about to appear.
class UpdateAlertTest : public ::testing::Test, protected test::SignInScreenFixture {
protected:
    UpdateAlertTest()
    {
        // Scripted here because every test opens the landing screen; the tests themselves then
        // only have to supply the configuration reply.
        script("/carousel/images", test::envelope(true, "Success", Dict { { "imageUrls", Dict::array() } }));
    }

    void offer(std::string version, bool forceUpdate = false)
    {
        script("/mobile/config/details",
            test::envelope(true, "Success", Dict { { "iOS", { { "currentVersion", version }, { "forceUpdate", forceUpdate } } } }));
    }

    /// Pushes a screen over the landing screen and pops it again, so that it reappears.
    void reappear()
    {
        stack->pushViewController(std::make_shared<ui::ViewController>(), false);
        // Lets the landing screen finish being covered before the pop, so that the pop counts as a
        // new appearance.
        settle();
        stack->popViewController(false);
        settle();
    }

    std::shared_ptr<LandingViewController> openLanding()
    {
        auto screen = show<LandingViewController>(AppStoryboard::loginAndRegistration);
        // The decision arrives on a later turn of the main queue, so an alert could not be looked
        // for before this.
        settle();
        return screen;
    }

    size_t configRequests() const
    {
        size_t count = 0;
        // Each comparison adds 0 or 1, and matching the end of the address leaves out the carousel
        // request.
        for (auto const& request : shell.requests())
            count += request.url.ends_with("/mobile/config/details");
        return count;
    }

    // The baseline for all offers below: 2.1, 2.2 and 3.0 are newer, 2.0 is not.
    AppVersionScope appVersion { "2.0" };
};

TEST_F(UpdateAlertTest, anOptionalUpdateOffersThreeButtonsAndSkipIsRememberedForThatVersion)
{
    offer("2.1");
    auto screen = openLanding();
    ASSERT_NE(driver.alert(), nullptr);
    EXPECT_EQ(driver.alert()->title(), " Update Available");
    EXPECT_EQ(driver.alert()->message(), "A new version of Plenwick Investors is available. Please Update.");
    EXPECT_EQ(driver.alertActionTitles(), (std::vector<std::string> { "Update", "Next Time", "Skip This Version" }));

    ASSERT_TRUE(driver.tapAlertAction("Skip This Version"));
    EXPECT_EQ(driver.alert(), nullptr);
    EXPECT_EQ(ZORVUserDefault::userDefault().string("storeVersion"), "2.1");
    EXPECT_TRUE(ZORVUserDefault::userDefault().boolean("skipVersion"));
    EXPECT_TRUE(ui::Application::shared().openedURLs().empty());

    offer("2.1");
    reappear();
    // Shows that the missing alert below comes from the remembered skip and not from a check that
    // never ran.
    EXPECT_EQ(configRequests(), 2u) << "the check runs at every appearance";
    EXPECT_EQ(driver.alert(), nullptr) << "the skipped version";

    offer("2.2");
    reappear();
    ASSERT_NE(driver.alert(), nullptr) << "a newer one";
    // The skip of 2.1 is already gone while the alert for 2.2 is still open, so showing it clears
    // the memory, not a button.
    EXPECT_FALSE(ZORVUserDefault::userDefault().string("storeVersion").has_value());
    EXPECT_TRUE(driver.tapAlertAction("Next Time"));
    EXPECT_EQ(driver.alert(), nullptr);
    EXPECT_FALSE(ZORVUserDefault::userDefault().string("storeVersion").has_value()) << "next time remembers nothing";
}

TEST_F(UpdateAlertTest, aCompulsoryUpdateOffersUpdateOnlyWhichOpensTheStorePage)
{
    offer("3.0", true);
    openLanding();
    ASSERT_NE(driver.alert(), nullptr);
    EXPECT_EQ(driver.alertActionTitles(), (std::vector<std::string> { "Update" }));
    ASSERT_TRUE(driver.tapAlertAction("Update"));
    EXPECT_EQ(ui::Application::shared().openedURLs(), (std::vector { appStorePageAddress() }));
    EXPECT_FALSE(ZORVUserDefault::userDefault().string("storeVersion").has_value());

    // The same version is offered again; since updating stored nothing, there is no skip that
    // could hide it.
    offer("3.0", true);
    reappear();
    EXPECT_NE(driver.alert(), nullptr) << "again at every appearance";
}

TEST_F(UpdateAlertTest, nothingWhenTheAppIsCurrentOrTheCheckFails)
{
    offer("2.0");
    openLanding();
    EXPECT_EQ(driver.alert(), nullptr);

    script("/mobile/config/details", net::FakeReply::json("{}", 500));
    reappear();
    EXPECT_EQ(driver.alert(), nullptr);
    // This is the message the data controller gives for a 500 reply, so the text exists in the
    // reply but must not reach the screen.
    EXPECT_FALSE(driver.isTextShown("Some error occurred, Please try again.")) << "a failed check says nothing";
}

}
