// Error.h - what a stream can end with, and the text a screen shows for it.
#pragma once

#include <exception>
#include <string>

namespace rx {

/// An error with a text fit for a toast.
class Error : public std::exception {
public:
    explicit Error(std::string localizedDescription);

    std::string const& localizedDescription() const { return text_; }
    char const* what() const noexcept override;

private:
    std::string text_;
};

/// An `Error` with `text`, ready to send down a stream.
std::exception_ptr makeError(std::string text);

/// The text of any error: ours, `what()` of a standard exception, else a generic text.
std::string localizedDescription(std::exception_ptr const& error);

}
