// HttpHeaders.h - header fields in order, their names matched without regard to case.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace httpstream {

/// Whether two ASCII texts are equal, letters compared without regard to case.
bool sameIgnoringCase(std::string_view a, std::string_view b);

/// A field's value (or a chunk size) without the spaces and tabs around it.
std::string_view trimmedField(std::string_view text);

/// Header fields in the order given; names compare without regard to case.
class HttpHeaders {
public:
    HttpHeaders() = default;
    HttpHeaders(std::initializer_list<std::pair<std::string, std::string>> fields);

    void add(std::string name, std::string value);
    /// Replaces the first field of that name, or adds one.
    void set(std::string name, std::string value);
    bool contains(std::string_view name) const;
    /// The first field of that name; empty when there is none.
    std::string value(std::string_view name) const;
    std::vector<std::pair<std::string, std::string>> const& fields() const { return fields_; }

private:
    std::vector<std::pair<std::string, std::string>> fields_;
};

}
