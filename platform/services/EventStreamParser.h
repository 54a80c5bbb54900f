// EventStreamParser.h - splits a server-sent-events stream into events.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace services {

/// Reads the text/event-stream format as it arrives in arbitrary pieces: "event:" and
/// "data:" fields, several data lines joined by a line break, comments (":") and other fields
/// skipped, an empty line ending an event. Lines may end in LF, CRLF or CR.
/// A line, and an event's data, are held up to a cap: a server that never ends one fails the
/// stream rather than filling memory.
class EventStreamParser {
public:
    using EventHandler = std::function<void(std::string const& type, std::string const& data)>;

    /// Ample for the root the stream carries.
    static constexpr size_t maximumLine = 1024 * 1024;
    static constexpr size_t maximumEvent = 1024 * 1024;

    explicit EventStreamParser(EventHandler handler);

    /// False once a line or an event has gone past its cap: nothing more is read until `reset`.
    bool feed(std::string_view bytes);
    /// Forgets a partly received event and a failure (after a reconnect).
    void reset();

private:
    bool line(std::string_view text);

    EventHandler handler_;
    std::string pending_;
    std::string type_;
    std::string data_;
    bool hasData_ = false;
    bool lastWasCR_ = false;
    bool failed_ = false;
};

}
