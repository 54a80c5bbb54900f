/*
 * Answers the app's requests from reply queues kept by path and puts the screen under test in a
 * window. The constructor installs the request handler before any screen exists; a test then
 * scripts replies, shows a screen and calls settle(), which waits for the transports before it
 * settles the driver.
 */
#include "tests/support/SignInScreenFixture.h"

#include "app/Modules/NavigationController/View/BaseNavigationViewController.h"

namespace test {

SignInScreenFixture::SignInScreenFixture()
{
    plenwick::ZORVUserDefault::resetTokens();
    shell.handler = [this](net::FakeTransport::Recorded const& request) {
        // The map is walked in key order and an empty queue is skipped. With "/first/login" and
        // "/login" both scripted, a URL ending in "/first/login" uses up the first queue, then
        // falls through to the second.
        for (auto& [path, replies] : byPath) {
            if (request.url.ends_with(path) && !replies.empty()) {
                auto reply = replies.front();
                replies.pop_front();
                return reply;
            }
        }
        return net::FakeReply::failure(net::Error::Kind::Other, "not scripted");
    };
    shell.delegate->window = window;
    window->makeKeyAndVisible();
}

void SignInScreenFixture::showRoot(std::shared_ptr<ui::ViewController> const& screen)
{
    stack = std::make_shared<ui::NavigationController>(screen);
    stack->setNavigationBarHidden(true);
    window->setRootViewController(stack);
    shell.clock.runUntilIdle();
}

void SignInScreenFixture::openedFromTheTabs()
{
    shell.delegate->baseNavController = plenwick::instantiate<plenwick::BaseNavigationViewController>(plenwick::AppStoryboard::tabBar);
}

void SignInScreenFixture::script(std::string const& path, net::FakeReply reply)
{
    byPath[path].push_back(std::move(reply));
}

void SignInScreenFixture::settle()
{
    shell.runUntil([this] {
        for (auto const& transport : shell.transports) {
            if (transport->pendingCount() > 0)
                return false;
        }
        return true;
    });
    driver.settle();
}

net::FakeTransport::Recorded SignInScreenFixture::lastRequest() const
{
    auto requests = shell.requests();
    return requests.empty() ? net::FakeTransport::Recorded() : requests.back();
}

}
