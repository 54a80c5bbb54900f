// SignInScreenFixture.h - a signed-out app shell with a screen of the sign-in road on a
// navigation stack in the window, a scripted server by path, and the test driver.
#pragma once

#include "app/Helper/ZORVUserDefault.h"
#include "app/Storyboards/AppStoryboard.h"
#include "platform/json/Dict.h"
#include "platform/net/FakeTransport.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TextField.h"
#include "platform/ui/Testing.h"
#include "platform/ui/Window.h"
#include "tests/support/AppShellEnvironment.h"
#include "tests/support/SignInTestSupport.h"

#include <algorithm>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace test {

class SignInScreenFixture {
public:
    SignInScreenFixture();

    /// Makes `Screen` from its storyboard the root of a navigation stack in the window.
    template<class Screen>
    std::shared_ptr<Screen> show(plenwick::AppStoryboard storyboard)
    {
        auto screen = plenwick::instantiate<Screen>(storyboard);
        showRoot(screen);
        return screen;
    }

    /// Makes `screen` the root of a navigation stack in the window.
    void showRoot(std::shared_ptr<ui::ViewController> const& screen);

    /// Makes the signed-in tabs the delegate's, out of the window: the stack shown stands for a
    /// flow pushed on a tab, which its exits pop, rather than for a first sign-in's sign-in stack.
    void openedFromTheTabs();

    /// The next reply to a request whose URL ends with `path`.
    void script(std::string const& path, net::FakeReply reply);

    /// Runs the queue until no exchange is waiting for its answer (answers delayed on the
    /// manual clock come only once the test advances it).
    void settle();

    /// Every request sent whose URL holds `path`, in order.
    std::vector<net::FakeTransport::Recorded> requestsTo(std::string const& path) const
    {
        std::vector<net::FakeTransport::Recorded> found;
        for (auto const& request : shell.requests()) {
            if (request.url.find(path) != std::string::npos)
                found.push_back(request);
        }
        return found;
    }

    /// Whether a toast (or another overlay) shows exactly `text`.
    bool isToastShown(std::string const& text) const
    {
        auto texts = driver.overlayTexts();
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }

    /// Types into a field as a person would: a tap, the old text deleted, the new one typed.
    void replaceText(ui::TextField* field, std::string const& text)
    {
        driver.tap(field);
        driver.clear(field);
        driver.type(field, text);
        settle();
    }

    /// The last request sent.
    net::FakeTransport::Recorded lastRequest() const;

    ServerKeyScope key;
    AppShellEnvironment shell;
    std::shared_ptr<ui::Window> window = std::make_shared<ui::Window>();
    std::map<std::string, std::deque<net::FakeReply>> byPath;
    std::shared_ptr<ui::NavigationController> stack;
    ui::testing::Driver driver { *window };
};

}
