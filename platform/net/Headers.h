// Headers.h - the header fields of a request or a reply.
#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace net {

/// HTTP header fields. Names compare without regard to case; fields keep the order in which
/// they were first set.
class Headers {
public:
    using Field = std::pair<std::string, std::string>;

    Headers() = default;
    Headers(std::initializer_list<Field> fields);

    /// Sets a field, replacing every field of that name.
    void set(std::string name, std::string value);
    /// Adds a field after any of the same name (a reply may repeat one).
    void add(std::string name, std::string value);
    void remove(std::string_view name);

    /// The first value of a field, or nothing.
    std::optional<std::string> value(std::string_view name) const;
    bool contains(std::string_view name) const;

    /// Sets every field of `other` that this one lacks.
    void addMissing(Headers const& other);

    std::vector<Field> const& fields() const { return fields_; }
    auto begin() const { return fields_.begin(); }
    auto end() const { return fields_.end(); }
    size_t size() const { return fields_.size(); }
    bool empty() const { return fields_.empty(); }

    bool operator==(Headers const& other) const = default;

    /// Whether two field names are the same name.
    static bool sameName(std::string_view a, std::string_view b);

private:
    std::vector<Field> fields_;
};

}
