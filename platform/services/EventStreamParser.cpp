// EventStreamParser.cpp - line splitting and field handling.
#include "platform/services/EventStreamParser.h"

namespace services {

EventStreamParser::EventStreamParser(EventHandler handler)
    : handler_(std::move(handler))
{
}

bool EventStreamParser::feed(std::string_view bytes)
{
    for (char c : bytes) {
        // Tested for each character, so what follows the failing one in the same piece is dropped
        // too.
        if (failed_)
            break;
        // The flag is a member because a CRLF can be split between calls: "a\r" then "\nb" ends
        // one line, not two.
        if (c == '\n' && lastWasCR_) {
            lastWasCR_ = false; // the LF of a CRLF already ended its line
            continue;
        }
        lastWasCR_ = c == '\r';
        if (c == '\n' || c == '\r') {
            failed_ = !line(pending_);
            pending_.clear();
        } else if (pending_.size() < maximumLine) {
            pending_ += c;
        } else {
            failed_ = true;
        }
    }
    // `clear` may keep the capacity; swapping with an empty string gives up the buffer.
    if (failed_) {
        // What was held goes now, not with the connection.
        std::string().swap(pending_);
        std::string().swap(data_);
        type_.clear();
        hasData_ = false;
    }
    return !failed_;
}

void EventStreamParser::reset()
{
    pending_.clear();
    type_.clear();
    data_.clear();
    hasData_ = false;
    lastWasCR_ = false;
    failed_ = false;
}

bool EventStreamParser::line(std::string_view text)
{
    if (text.empty()) {
        // An event that named a type but had no data line is dropped, and its type does not carry
        // over to the next.
        if (hasData_)
            handler_(type_, data_);
        type_.clear();
        data_.clear();
        hasData_ = false;
        return true;
    }
    if (text.front() == ':')
        return true;
    auto colon = text.find(':');
    // Without a colon the count is npos, so the whole line is the field name and the value stays
    // empty.
    auto field = text.substr(0, colon);
    std::string_view value;
    if (colon != std::string_view::npos) {
        value = text.substr(colon + 1);
        // One space goes at most: "data:  x" yields " x".
        if (!value.empty() && value.front() == ' ')
            value.remove_prefix(1);
    }
    if (field == "event") {
        type_ = value;
    } else if (field == "data") {
        // The 1 stands for the joining line break and is counted for the first line as well.
        if (data_.size() + value.size() + 1 > maximumEvent)
            return false;
        // Asks the flag, not whether `data_` is empty: two empty data lines must give "\n".
        if (hasData_)
            data_ += '\n';
        data_ += value;
        hasData_ = true;
    }
    return true;
}

}
