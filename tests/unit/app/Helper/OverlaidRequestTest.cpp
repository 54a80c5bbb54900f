// A request counted while it is out and the overlay bound to that count: shown from the request
// until its first answer, kept while any other request or owner still needs it.
#include "app/Helper/OverlaidRequest.h"
#include "platform/rx/Subjects.h"
#include "platform/ui/Window.h"
#include "tests/support/ManualClockScope.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace plenwick;
using services::ProgressHUD;

namespace {

class OverlaidRequestTest : public ::testing::Test {
protected:
    OverlaidRequestTest() { window.makeKeyAndVisible(); }
    // A screen's bag disposes its subscriptions; here the fixture does, or the indicator and its
    // subscribers would hold each other.
    ~OverlaidRequestTest() override
    {
        for (auto const& request : sent)
            request.dispose();
        binding.dispose();
    }

    /// Subscribes to a reply of `replies` under the overlay, recording what arrives.
    rx::Disposable send(rx::PublishSubject<int> const& replies)
    {
        auto request = subscribeOverlaid<int>(
            replies.asObservable(), activity, [this](int reply) { this->replies.push_back(reply); },
            [this](std::string const& message) { errors.push_back(message); });
        sent.push_back(request);
        return request;
    }

    test::ManualClockScope clock;
    ui::Window window;
    rx::ActivityIndicator activity;
    rx::Disposable binding = overlayWhileBusy(activity);
    std::vector<int> replies;
    std::vector<std::string> errors;
    std::vector<rx::Disposable> sent;
};

TEST_F(OverlaidRequestTest, theOverlayShowsWhileTheRequestIsOutAndGoesAtItsFirstAnswer)
{
    struct Case {
        char const* name;
        void (*answer)(rx::PublishSubject<int> const&);
        std::vector<int> replies;
        std::size_t errors;
    };
    Case const cases[] = {
        { "a reply on a stream that stays open", [](auto const& s) { s.onNext(7); }, { 7 }, 0 },
        { "an error", [](auto const& s) { s.onError(std::make_exception_ptr(std::runtime_error("offline"))); }, {}, 1 },
        { "an end without a reply", [](auto const& s) { s.onCompleted(); }, {}, 0 },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.name);
        replies.clear();
        errors.clear();
        rx::PublishSubject<int> subject;
        auto request = send(subject);
        EXPECT_TRUE(ProgressHUD::isVisible());
        c.answer(subject);
        EXPECT_FALSE(ProgressHUD::isVisible());
        EXPECT_EQ(replies, c.replies);
        EXPECT_EQ(errors.size(), c.errors);
        // A later reply of the same stream still arrives, with the overlay staying down.
        subject.onNext(8);
        EXPECT_FALSE(ProgressHUD::isVisible());
        request.dispose();
    }
}

TEST_F(OverlaidRequestTest, twoOverlappingRequestsKeepTheOverlayUntilBothAnswered)
{
    rx::PublishSubject<int> first, second;
    auto a = send(first);
    auto b = send(second);
    first.onNext(1);
    EXPECT_TRUE(ProgressHUD::isVisible());
    second.onError(std::make_exception_ptr(std::runtime_error("offline")));
    EXPECT_FALSE(ProgressHUD::isVisible());
    EXPECT_EQ(replies, std::vector<int> { 1 });
}

TEST_F(OverlaidRequestTest, aReplyThatSendsTheNextRequestKeepsTheOverlayUpWithoutAGap)
{
    std::vector<bool> busy;
    auto recorder = activity.asObservable().subscribe([&busy](bool value) { busy.push_back(value); });
    rx::PublishSubject<int> first, second;
    rx::Disposable next;
    auto request = subscribeOverlaid<int>(
        first.asObservable(), activity, [&](int) { next = send(second); }, [](std::string const&) {});
    first.onNext(1);
    EXPECT_TRUE(ProgressHUD::isVisible());
    second.onNext(2);
    EXPECT_FALSE(ProgressHUD::isVisible());
    EXPECT_EQ(busy, (std::vector<bool> { false, true, false }));
    request.dispose();
    recorder.dispose();
}

TEST_F(OverlaidRequestTest, disposingTheRequestOrTheBindingLetsTheOverlayGo)
{
    rx::PublishSubject<int> subject;
    send(subject).dispose();
    EXPECT_FALSE(ProgressHUD::isVisible());

    // The screen goes while its request is out.
    auto request = send(subject);
    EXPECT_TRUE(ProgressHUD::isVisible());
    binding.dispose();
    EXPECT_FALSE(ProgressHUD::isVisible());
    request.dispose();
}

TEST_F(OverlaidRequestTest, anAnswerNeverHidesTheOverlayAnotherOwnerShows)
{
    services::ProgressHold otherScreen;
    otherScreen.show();
    rx::PublishSubject<int> subject;
    auto request = send(subject);
    subject.onNext(1);
    EXPECT_TRUE(ProgressHUD::isVisible());
    otherScreen.hide();
    EXPECT_FALSE(ProgressHUD::isVisible());

    // Nor does a screen that binds while idle: its first "not busy" leaves a plain show alone.
    ProgressHUD::show();
    rx::ActivityIndicator idle;
    auto idleBinding = overlayWhileBusy(idle);
    EXPECT_TRUE(ProgressHUD::isVisible());
    ProgressHUD::hide();
    idleBinding.dispose();
}

}
