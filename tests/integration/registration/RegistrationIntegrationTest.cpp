// Self-registration over real HTTPS against the stand-in server, its certificate pinned: the
// carousel's picture list, the pictures themselves loaded into image views with the client
// credential, and the PAN check.
#include "app/AppDelegate.h"
#include "app/Helper/Extension/ImageViewImageFrom.h"
#include "app/Helper/ZORVUserDefault.h"
#include "app/Modules/LoginAndRegistration/DataController/RegistrationDataController.h"
#include "platform/json/Dict.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "server/ApiPaths.h"
#include "server/Control.h"
#include "server/StandInServer.h"
#include "tests/support/StandInAppTest.h"
#include "tests/support/RunUntil.h"

#include <gtest/gtest.h>

using namespace plenwick;

namespace {

constexpr char const* pinnedName = "registration-pinned";

class RegistrationIntegrationTest : public test::StandInAppTest {
protected:
    RegistrationIntegrationTest()
        : StandInAppTest({ .certificateName = pinnedName, .fakeRealtimeDatabase = true })
    {
        ZORVUserDefault::resetTokens();
    }

    RegistrationDataController controller;
};

TEST_F(RegistrationIntegrationTest, carouselListsPicturesOnTheInvestorHostThatLoadWithTheClientCredential)
{
    auto [success, message, images] = await(controller.getCarouselImages());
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
        EXPECT_EQ(await(controller.verifyPan(c.pan)), c.expected);
    }
}

}
