/*
 * Carries a message through std::exception_ptr and gets it back by rethrowing and catching by
 * type.
 */
#include "platform/rx/Error.h"

namespace rx {

Error::Error(std::string localizedDescription)
    : text_(std::move(localizedDescription))
{
}

char const* Error::what() const noexcept { return text_.c_str(); }

std::exception_ptr makeError(std::string text) { return std::make_exception_ptr(Error(std::move(text))); }

std::string localizedDescription(std::exception_ptr const& error)
{
    static constexpr char generic[] = "The operation couldn’t be completed.";
    // Rethrowing a null pointer is undefined, so null is answered first.
    if (!error)
        return generic;
    // Error derives from std::exception, so its handler must precede the general one.
    try {
        std::rethrow_exception(error);
    } catch (Error const& ours) {
        return ours.localizedDescription();
    } catch (std::exception const& standard) {
        return standard.what();
    } catch (...) {
    }
    return generic;
}

}
