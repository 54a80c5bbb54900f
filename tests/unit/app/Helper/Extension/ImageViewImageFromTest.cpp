// Remote pictures into image views: where the investor's credentials may go, what the view shows
// after each kind of reply, and the completion that always runs once.
#include "app/Helper/Extension/ImageViewImageFrom.h"

#include "platform/json/Dict.h"
#include "platform/net/Session.h"
#include "platform/store/DeploymentSecrets.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "tests/support/AppShellEnvironment.h"

#include <gtest/gtest.h>

using namespace plenwick;

namespace {

std::string pngBytes()
{
    auto png = ui::Image::filled({ 3, 2 }, ui::Color::white())->pngData();
    return std::string(png.begin(), png.end());
}

net::FakeReply imageReply(int status, std::string body)
{
    net::FakeReply scripted;
    scripted.status = status;
    scripted.body = std::move(body);
    return scripted;
}

class ImageViewImageFromTest : public ::testing::Test {
protected:
    ImageViewImageFromTest()
    {
        outside->setHandler([](auto const&) { return imageReply(200, pngBytes()); });
        shell.handler = [](auto const&) { return imageReply(200, pngBytes()); };
    }
    ~ImageViewImageFromTest() override { net::Session::installDefaultSession(previousDefault); }

    /// Loads `url` into the view and runs until the completion has run; returns how often it ran.
    int load(std::string const& url)
    {
        int completions = 0;
        imageFrom(*imageView, url, nullptr, [&completions] { ++completions; });
        EXPECT_TRUE(shell.runUntil([&] { return completions > 0; }));
        shell.clock.runUntilIdle();
        return completions;
    }

    test::AppShellEnvironment shell;
    std::shared_ptr<net::FakeTransport> outside = std::make_shared<net::FakeTransport>();
    std::shared_ptr<net::Session> previousDefault = net::Session::installDefaultSession(net::Session::make({}, outside));
    std::shared_ptr<ui::ImageView> imageView = std::make_shared<ui::ImageView>();
};

TEST_F(ImageViewImageFromTest, credentialsGoOnlyToTheInvestorHostOverHttps)
{
    struct Case {
        char const* why;
        std::string url;
        bool investorHost;
    };
    // The configured investor host is "localhost:8443" over https.
    Case const cases[] = {
        { "the investor host", "https://localhost:8443/api/v1/carousel/slides/1.png", true },
        { "the investor host, with a query", "https://localhost:8443?slide=1", true },
        { "plain http to the investor host", "http://localhost:8443/api/v1/carousel/slides/1.png", false },
        { "another host", "https://images.example.test/slide.png", false },
        { "a host that only starts like it", "https://localhost:8443.example.test/slide.png", false },
        { "the investor host as user name of another", "https://localhost:8443@example.test/slide.png", false },
        { "another port", "https://localhost:84430/slide.png", false },
        { "the default port", "https://localhost/slide.png", false },
    };
    shell.signIn("OLD");
    for (auto const& c : cases) {
        SCOPED_TRACE(c.why);
        auto pinnedBefore = shell.requests().size();
        auto outsideBefore = outside->requests().size();
        imageView->setImage(nullptr);

        EXPECT_EQ(load(c.url), 1);
        EXPECT_NE(imageView->image(), nullptr);
        if (c.investorHost) {
            ASSERT_EQ(shell.requests().size(), pinnedBefore + 1);
            EXPECT_EQ(outside->requests().size(), outsideBefore);
            auto pinned = shell.requests();
            auto const& sent = pinned.back();
            EXPECT_EQ(sent.method, "GET");
            EXPECT_EQ(sent.url, c.url);
            EXPECT_EQ(sent.headers.value("Authorization"), "bearer OLD");
            EXPECT_EQ(sent.headers.value("app-type"), "M");
            EXPECT_TRUE(sent.headers.contains("appVersion"));
        } else {
            ASSERT_EQ(outside->requests().size(), outsideBefore + 1);
            EXPECT_EQ(shell.requests().size(), pinnedBefore);
            auto const& sent = outside->requests().back();
            EXPECT_EQ(sent.url, c.url);
            for (char const* name : { "Authorization", "app-type", "appVersion" })
                EXPECT_FALSE(sent.headers.contains(name)) << name;
        }
    }
}

TEST_F(ImageViewImageFromTest, signedOutTheInvestorHostGetsTheClientCredential)
{
    ZORVUserDefault::resetTokens();
    EXPECT_EQ(load("https://localhost:8443/api/v1/carousel/slides/2.png"), 1);
    ASSERT_EQ(shell.requests().size(), 1u);
    EXPECT_EQ(shell.requests().back().headers.value("Authorization"), "Basic " + ZORVUserDefault::clientCredential());
}

TEST_F(ImageViewImageFromTest, aFailedDownloadClearsThePictureAndStillCompletesOnce)
{
    struct Case {
        char const* why;
        net::FakeReply scripted;
        bool showsImage;
    };
    Case const cases[] = {
        { "an image", imageReply(200, pngBytes()), true },
        { "an error page", imageReply(404, "<html>Not found</html>"), false },
        { "an empty reply", imageReply(200, ""), false },
        { "no connection to the server", net::FakeReply::failure(net::Error::Kind::CannotConnect), false },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.why);
        outside->enqueue(c.scripted);
        imageView->setImage(ui::Image::filled({ 1, 1 }, ui::Color::black()));

        EXPECT_EQ(load("https://images.example.test/slide.png"), 1);
        EXPECT_EQ(imageView->image() != nullptr, c.showsImage);
    }
}

TEST_F(ImageViewImageFromTest, offlineNothingIsSentAndTheCompletionRunsAtOnce)
{
    shell.reachability->setReachable(false);
    imageView->setImage(ui::Image::filled({ 1, 1 }, ui::Color::black()));
    int completions = 0;
    imageFrom(*imageView, "https://localhost:8443/api/v1/carousel/slides/1.png", nullptr, [&] { ++completions; });
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(imageView->image(), nullptr);
    shell.clock.runUntilIdle();
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(shell.requests().empty());
    EXPECT_TRUE(outside->requests().empty());
}

TEST_F(ImageViewImageFromTest, aViewGoneBeforeTheReplyIsNotKeptAliveButTheCompletionRuns)
{
    auto slow = imageReply(200, pngBytes());
    slow.delay = 1;
    outside->enqueue(slow);
    std::weak_ptr<ui::ImageView> weak = imageView;
    int completions = 0;
    imageFrom(*imageView, "https://images.example.test/slide.png", nullptr, [&] { ++completions; });
    imageView.reset();
    EXPECT_TRUE(weak.expired()) << "the pending download holds the view weakly";

    shell.clock.advance(1);
    EXPECT_TRUE(shell.runUntil([&] { return completions > 0; }));
    shell.clock.runUntilIdle();
    EXPECT_EQ(completions, 1);
}

}
