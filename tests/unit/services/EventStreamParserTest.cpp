/*
 * Checks that a server-sent event stream is cut into the same events whatever pieces its bytes
 * arrive in. Bytes go in through feed, and each completed event reaches the callback as a type and
 * its data. An event is complete only at an empty line; reset discards what is half received and
 * also clears the failure left by an over-long line or event.
 */
#include "platform/services/EventStreamParser.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

using services::EventStreamParser;
using Events = std::vector<std::pair<std::string, std::string>>;

// Feeds all the pieces to one parser, so its state carries over from piece to piece, and returns
// only the events completed by the end.
static Events parse(std::vector<std::string> const& pieces)
{
    Events events;
    EventStreamParser parser([&](std::string const& type, std::string const& data) { events.emplace_back(type, data); });
    for (auto const& piece : pieces)
        parser.feed(piece);
    return events;
}

TEST(EventStreamParser, splitsEventsHoweverTheBytesArrive)
{
    struct Case {
        char const* why;
        std::vector<std::string> pieces;
        Events expected;
    };
    Case const cases[] = {
        { "one event", { "event: put\ndata: {\"a\":1}\n\n" }, { { "put", "{\"a\":1}" } } },
        { "split inside a line", { "event: pu", "t\ndata: {\"a\"", ":1}\n", "\n" }, { { "put", "{\"a\":1}" } } },
        { "CRLF line ends", { "data: x\r\n\r\n" }, { { "", "x" } } },
        { "CRLF split between CR and LF", { "data: x\r", "\n\r", "\n" }, { { "", "x" } } },
        { "CR line ends", { "data: x\r\r" }, { { "", "x" } } },
        { "data lines joined", { "data: {\ndata: }\n\n" }, { { "", "{\n}" } } },
        { "comments and other fields skipped", { ": keep-alive\n\nid: 7\nretry: 10\ndata:y\n\n" }, { { "", "y" } } },
        { "no data, no event", { "event: put\n\n" }, {} },
        { "an unfinished event waits", { "data: x\n" }, {} },
        { "type does not leak into the next event", { "event: put\ndata: 1\n\ndata: 2\n\n" }, { { "put", "1" }, { "", "2" } } },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(parse(c.pieces), c.expected);
    }
}

TEST(EventStreamParser, resetDropsAHalfReceivedEvent)
{
    Events events;
    EventStreamParser parser([&](std::string const& type, std::string const& data) { events.emplace_back(type, data); });
    parser.feed("data: half");
    parser.reset();
    parser.feed("data: whole\n\n");
    EXPECT_EQ(events, (Events { { "", "whole" } }));
}

// A server that never ends a line or an event fails the stream at the cap, instead of growing
// what the parser holds; reset (a new connection) reads again.
TEST(EventStreamParser, aLineOrEventPastItsCapFailsTheStream)
{
    std::string const dataLine = "data: " + std::string(1000, 'x') + "\n";
    std::string manyDataLines;
    // The <= gives one line more than maximumEvent / 1000. At 1000 bytes of data each, the lines
    // together hold more than maximumEvent.
    for (size_t line = 0; line <= EventStreamParser::maximumEvent / 1000; ++line)
        manyDataLines += dataLine;
    struct Case {
        char const* why;
        std::string bytes;
        bool read;
    };
    // The 6 taken off is the length of the "data: " prefix, so the whole line is exactly
    // maximumLine long; the next case is one byte longer.
    Case const cases[] = {
        { "a line at the cap", "data: " + std::string(EventStreamParser::maximumLine - 6, 'x') + "\n\n", true },
        { "a line without end", std::string(EventStreamParser::maximumLine + 1, 'x'), false },
        { "data lines without an empty line", manyDataLines, false },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.why);
        Events events;
        EventStreamParser parser([&](std::string const& type, std::string const& data) { events.emplace_back(type, data); });
        // Fed in pieces, as a connection delivers them.
        bool read = true;
        // feed stands before the && so that it runs for every piece, even after one has failed.
        for (size_t at = 0; at < c.bytes.size(); at += 16 * 1024)
            read = parser.feed(std::string_view(c.bytes).substr(at, 16 * 1024)) && read;
        EXPECT_EQ(read, c.read);
        EXPECT_EQ(events.size(), c.read ? 1u : 0u);
        // A failed stream stays failed: even a well-formed event is refused until reset.
        EXPECT_EQ(parser.feed("data: next\n\n"), c.read);
        parser.reset();
        events.clear();
        EXPECT_TRUE(parser.feed("data: next\n\n"));
        EXPECT_EQ(events, (Events { { "", "next" } }));
    }
}
