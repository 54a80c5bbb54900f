// ValidationResult.h - what a field rule says about the typed text.
#pragma once

#include <string>

namespace plenwick {

/// The outcome of a field rule. `empty` means nothing has been typed: no message, not valid.
/// Only `success` is valid; its message is often "" (and " " for a few rules, to keep the
/// message line's height).
class ValidationResult {
public:
    enum class Kind {
        success,
        failed,
        empty,
        validating,
    };

    static ValidationResult success(std::string message = {}) { return { Kind::success, std::move(message) }; }
    static ValidationResult failed(std::string message = {}) { return { Kind::failed, std::move(message) }; }
    static ValidationResult empty() { return { Kind::empty, {} }; }
    static ValidationResult validating() { return { Kind::validating, {} }; }

    Kind kind() const { return kind_; }
    bool isValid() const { return kind_ == Kind::success; }
    /// The message of `success` and `failed`; "" for the others.
    std::string const& message() const { return message_; }
    /// The text a message label shows: the message, "" for `empty`, "validating ..." while
    /// the server checks.
    std::string description() const;

    bool operator==(ValidationResult const&) const = default;

private:
    ValidationResult(Kind kind, std::string message)
        : kind_(kind)
        , message_(std::move(message))
    {
    }

    Kind kind_;
    std::string message_;
};

}
