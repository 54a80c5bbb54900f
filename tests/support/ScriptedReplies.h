// ScriptedReplies.h - screen tests over the fake transport: wait until the scripted replies were
// taken and handled, and count what a screen laid over itself.
#pragma once

#include "app/Modules/BaseDataController/DataControllerProtocol.h"
#include "platform/ui/ViewController.h"
#include "platform/ui/View.h"
#include "tests/support/RunUntil.h"
#include "tests/support/SignedInShell.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

namespace test {

/// The address every endpoint path is appended to.
inline std::string dataBase()
{
    plenwick::DataControllerProtocol pieces;
    return pieces.internetProtocol() + pieces.hostURI() + pieces.baseEndPoint() + pieces.apiVersion();
}

/// Runs the main queue and the manual clock until every scripted reply was sent, then a moment
/// more so that the last one is handled.
inline void settleReplies(SignedInShell& app)
{
    EXPECT_TRUE(app.shell.runUntil([&] {
        app.shell.clock.runUntilIdle();
        return app.shell.replies.empty();
    }));
    runMainQueueUntil([&] {
        app.shell.clock.runUntilIdle();
        return false;
    }, 0.2);
}

/// Direct subviews of the screen's view of class V (error and no-record views).
template<class V>
int countSubviews(ui::ViewController& screen)
{
    auto const& subviews = screen.view()->subviews();
    return static_cast<int>(std::ranges::count_if(subviews, [](auto const& view) { return dynamic_cast<V*>(view.get()) != nullptr; }));
}

/// The views of class V anywhere under `view` (an error band may lie in the screen's list, under
/// its last row).
template<class V>
std::vector<V*> subviewsAnywhere(ui::View& view)
{
    std::vector<V*> found;
    for (auto const& child : view.subviews()) {
        if (auto* each = dynamic_cast<V*>(child.get()))
            found.push_back(each);
        else
            std::ranges::copy(subviewsAnywhere<V>(*child), std::back_inserter(found));
    }
    return found;
}

/// Whether a toast (or another overlay) shows exactly `text`.
inline bool isOverlayShown(SignedInShell const& app, std::string const& text)
{
    auto texts = app.driver.overlayTexts();
    return std::ranges::find(texts, text) != texts.end();
}

}
