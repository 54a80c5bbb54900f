// Self-registration over real HTTPS against the stand-in server, its certificate pinned: the
// carousel's picture list, the pictures themselves loaded into image views with the client
// credential, and the PAN check.
#include "app/AppDelegate.h"
#include "app/Helper/Extension/ImageViewImageFrom.h"
#include "app/Helper/ZORVUserDefault.h"
#include "app/Modules/LoginAndRegistration/DataController/RegistrationDataController.h"
#include "platform/json/Dict.h"
#include "platform/net/FakeReachability.h"
#include "platform/services/FakeRealtimeDatabase.h"
#include "platform/store/Bundle.h"
#include "platform/store/UserDefaults.h"
#include "platform/ui/Application.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "server/ApiPaths.h"
#include "server/Control.h"
#include "server/StandInServer.h"
#include "tests/support/ManualClockScope.h"
#include "tests/support/Recorder.h"
#include "tests/unit/net/RunUntil.h"
#include "tests/unit/store/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <fstream>

using namespace plenwick;

namespace {

constexpr char const* pinnedName = "registration-pinned";

class RegistrationIntegrationTest : public ::testing::Test {
protected:
    RegistrationIntegrationTest()
    {
        ZORVUserDefault::setUserDefault(&defaults);
        previousReachability = net::Reachability::install(std::make_shared<net::FakeReachability>(true));
        services::RealtimeDatabase::setDatabase(std::make_shared<services::FakeRealtimeDatabase>());

        auto& bundle = store::Bundle::main();
        Dict settings = bundle.infoDictionary();
        settings["CertificateName"] = pinnedName;
        std::ofstream(folder / "bundle.json") << settings.dump();
        server::StandInServer::Options options;
        options.configPath = folder / "bundle.json";
        options.dataDir = folder / "server";
        stand = std::make_unique<server::StandInServer>(options);
        stand->start();

        previousHost = bundle.string("HostURI");
        previousCertificate = bundle.string("CertificateName");
        bundle.setValue("127.0.0.1:" + std::to_string(stand->port()), "HostURI");
        bundle.setValue(pinnedName, "CertificateName");
        bundle.addResourceDirectory(stand->dataDir());

        // The delegate owns the pinned session; not launched, so no screen sends requests of its own.
        ui::Application::shared().reset();
        ui::Application::shared().setDelegate(delegate);
        ZORVUserDefault::resetTokens();
    }

    ~RegistrationIntegrationTest() override
    {
        ui::Application::shared().reset();
        delegate.reset();
        clock.runUntilIdle();
        stand->stop();
        auto& bundle = store::Bundle::main();
        bundle.setValue(previousHost ? Dict(*previousHost) : Dict(), "HostURI");
        bundle.setValue(previousCertificate ? Dict(*previousCertificate) : Dict(), "CertificateName");
        services::RealtimeDatabase::setDatabase(nullptr);
        net::Reachability::install(previousReachability);
        ZORVUserDefault::setUserDefault(nullptr);
    }

    template<class Reply>
    Reply only(rx::Observable<Reply> const& stream)
    {
        Recorder<Reply> recorder(stream);
        EXPECT_TRUE(test::runMainQueueUntil([&] { return recorder.completed(); }, 20));
        EXPECT_EQ(recorder.values().size(), 1u);
        return recorder.values().empty() ? Reply() : recorder.values().front();
    }

    test::ManualClockScope clock;
    test::TemporaryFolder folder;
    store::UserDefaults defaults { folder / "defaults" };
    std::shared_ptr<net::Reachability> previousReachability;
    std::unique_ptr<server::StandInServer> stand;
    std::optional<std::string> previousHost;
    std::optional<std::string> previousCertificate;
    std::shared_ptr<AppDelegate> delegate = std::make_shared<AppDelegate>();
    RegistrationDataController controller;
};

TEST_F(RegistrationIntegrationTest, carouselListsPicturesOnTheInvestorHostThatLoadWithTheClientCredential)
{
    auto [success, message, images] = only(controller.getCarouselImages());
    ASSERT_TRUE(success) << message;
    ASSERT_TRUE(images.has_value());
    ASSERT_EQ(images->size(), 3u);
    auto slides = "https://127.0.0.1:" + std::to_string(stand->port()) + stand->paths().data("/carousel/slides/");
    EXPECT_EQ(images->front().image, slides + "slide-1.png");
    EXPECT_TRUE(delegate->sessionManager && delegate->sessionManager->isPinned());

    std::vector<std::shared_ptr<ui::ImageView>> views;
    int completions = 0;
    for (auto const& image : *images) {
        views.push_back(std::make_shared<ui::ImageView>());
        imageFrom(*views.back(), image.image.value_or(""), nullptr, [&] { ++completions; });
    }
    ASSERT_TRUE(test::runMainQueueUntil([&] { return completions == 3; }, 20));
    for (auto const& view : views) {
        ASSERT_NE(view->image(), nullptr);
        EXPECT_EQ(view->image()->format(), "png");
        EXPECT_GT(view->image()->size().width, 0);
    }

    auto log = stand->control().requests();
    ASSERT_GE(log.size(), 4u) << "the list and three pictures, besides the landing screen's own";
    for (auto const& entry : log) {
        SCOPED_TRACE(entry.path);
        EXPECT_EQ(entry.header("Authorization"), "Basic ***") << "the client credential, over the pinned session";
    }
}

TEST_F(RegistrationIntegrationTest, aSlideThatIsNotListedIsNotServed)
{
    auto view = std::make_shared<ui::ImageView>();
    view->setImage(ui::Image::filled({ 1, 1 }, ui::Color::black()));
    bool done = false;
    imageFrom(*view, "https://127.0.0.1:" + std::to_string(stand->port()) + stand->paths().data("/carousel/slides/..%2Fcarousel.json"),
        nullptr, [&] { done = true; });
    ASSERT_TRUE(test::runMainQueueUntil([&] { return done; }, 20));
    EXPECT_EQ(view->image(), nullptr);
}

TEST_F(RegistrationIntegrationTest, thePanCheckKnowsTheRegistrysPansInAnyLetterCase)
{
    struct Case {
        char const* why;
        std::string pan;
        VerifyPanReply expected;
    };
    Case const cases[] = {
        { "a known PAN", "ABCDE1234F", { true, "PAN verified successfully.", Dict { { "panVerifiedFlag", true } } } },
        { "typed in lower case", "abcde1234f", { true, "PAN verified successfully.", Dict { { "panVerifiedFlag", true } } } },
        { "well formed but unknown", "ZZZZZ9999Z", { true, "PAN could not be verified.", Dict { { "panVerifiedFlag", false } } } },
        { "not a PAN", "ABCDE12345", { false, "Invalid PAN", std::nullopt } },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(only(controller.verifyPan(c.pan)), c.expected);
    }
}

}
