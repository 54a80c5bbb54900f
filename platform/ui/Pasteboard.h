// Pasteboard.h - the general pasteboard: what was last copied.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace ui {

/// Stands in for the platform's general pasteboard. It keeps, in the process, the texts last
/// copied (a share sheet's items, one each), and counts every change, as the platform does,
/// so that a reader (the presenter, which hands them to the browser's clipboard) tells a new
/// copy from one it has seen. Main thread only.
class Pasteboard {
public:
    static Pasteboard& general();

    /// The first text, if any.
    std::optional<std::string> string() const;
    void setString(std::string text) { setStrings({ std::move(text) }); }
    std::vector<std::string> const& strings() const { return strings_; }
    void setStrings(std::vector<std::string> strings);
    /// Goes up with every change.
    long changeCount() const { return changeCount_; }

private:
    Pasteboard() = default;
    std::vector<std::string> strings_;
    long changeCount_ = 0;
};

}
