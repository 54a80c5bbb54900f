#include "platform/services/EventStreamParser.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

using services::EventStreamParser;
using Events = std::vector<std::pair<std::string, std::string>>;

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
