// EventStreamParser.h - splits a server-sent-events stream into events.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace services {

/// Reads the text/event-stream format as it arrives in arbitrary pieces: "event:" and
/// "data:" fields, several data lines joined by a line break, comments (":") and other fields
/// skipped, an empty line ending an event. Lines may end in LF, CRLF or CR.
class EventStreamParser {
public:
    using EventHandler = std::function<void(std::string const& type, std::string const& data)>;

    explicit EventStreamParser(EventHandler handler);

    void feed(std::string_view bytes);
    /// Forgets a partly received event (after a reconnect).
    void reset();

private:
    void line(std::string_view text);

    EventHandler handler_;
    std::string pending_;
    std::string type_;
    std::string data_;
    bool hasData_ = false;
    bool lastWasCR_ = false;
};

}
