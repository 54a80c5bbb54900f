// EventStreamParser.cpp - line splitting and field handling.
#include "platform/services/EventStreamParser.h"

namespace services {

EventStreamParser::EventStreamParser(EventHandler handler)
    : handler_(std::move(handler))
{
}

void EventStreamParser::feed(std::string_view bytes)
{
    for (char c : bytes) {
        if (c == '\n' && lastWasCR_) {
            lastWasCR_ = false; // the LF of a CRLF already ended its line
            continue;
        }
        lastWasCR_ = c == '\r';
        if (c == '\n' || c == '\r') {
            line(pending_);
            pending_.clear();
        } else {
            pending_ += c;
        }
    }
}

void EventStreamParser::reset()
{
    pending_.clear();
    type_.clear();
    data_.clear();
    hasData_ = false;
    lastWasCR_ = false;
}

void EventStreamParser::line(std::string_view text)
{
    if (text.empty()) {
        if (hasData_)
            handler_(type_, data_);
        type_.clear();
        data_.clear();
        hasData_ = false;
        return;
    }
    if (text.front() == ':')
        return;
    auto colon = text.find(':');
    auto field = text.substr(0, colon);
    std::string_view value;
    if (colon != std::string_view::npos) {
        value = text.substr(colon + 1);
        if (!value.empty() && value.front() == ' ')
            value.remove_prefix(1);
    }
    if (field == "event") {
        type_ = value;
    } else if (field == "data") {
        if (hasData_)
            data_ += '\n';
        data_ += value;
        hasData_ = true;
    }
}

}
