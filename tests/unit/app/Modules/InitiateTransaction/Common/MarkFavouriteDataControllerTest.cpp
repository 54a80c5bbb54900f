// The favourite request on the wire: the id as one path segment, and no request without an id.
#include "app/Modules/BaseDataController/EndPointUrl.h"
#include "app/Modules/InitiateTransaction/Common/DataController/MarkFavouriteDataController.h"

#include "platform/json/Dict.h"
#include "tests/support/AppShellEnvironment.h"
#include "tests/support/Recorder.h"
#include "tests/support/SignInTestSupport.h"

#include <gtest/gtest.h>

using namespace plenwick;

namespace {

// Drives the controller against scripted replies and checks the request it puts on the wire. A
// test queues its reply first, then calls mark, which waits for the controller's stream to
// complete, and last looks at what the shell recorded.
class MarkFavouriteDataControllerTest : public ::testing::Test {
protected:
    // Falls back to a default reply when the stream ends without a value, so a failing test does
    // not read the front of an empty vector.
    MarkFavouriteReply mark(std::string const& id)
    {
        test::Recorder<MarkFavouriteReply> replies(controller.markFavourite(id));
        EXPECT_TRUE(shell.runUntil([&] { return replies.completed(); }));
        return replies.values().empty() ? MarkFavouriteReply() : replies.values().front();
    }

    test::AppShellEnvironment shell;
    MarkFavouriteDataController controller;
};

TEST_F(MarkFavouriteDataControllerTest, theIdIsOnePathSegment)
{
    shell.signIn("TOKEN");
    shell.replies.push_back(test::envelope(true, "Marked.", Dict { { "ignored", true } }));
    // The slash has to arrive as %2F and the blank as %20; a bare slash would split the id into
    // two segments, "T9" and "1 x".
    auto reply = mark("T9/1 x");
    EXPECT_TRUE(reply.success);
    EXPECT_EQ(reply.message, "Marked.");
    ASSERT_EQ(shell.requests().size(), 1u);
    EXPECT_EQ(shell.requests()[0].method, "GET");
    EXPECT_EQ(shell.requests()[0].url, test::dataUrl(EndPointUrl::markFavouriteTransaction) + "/T9%2F1%20x");
    EXPECT_EQ(controller.markFavUrl("T9"), test::dataUrl(EndPointUrl::markFavouriteTransaction) + "/T9");
}

TEST_F(MarkFavouriteDataControllerTest, withoutAnIdNothingIsSent)
{
    // No reply is queued here, so the failure comes from the controller itself, and its stream
    // must still complete for mark to pass.
    auto reply = mark("");
    EXPECT_FALSE(reply.success);
    EXPECT_EQ(reply.message, "Some error occurred, Please try again.");
    EXPECT_TRUE(shell.requests().empty());
}

}
