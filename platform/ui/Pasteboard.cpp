/*
 * Holds the copied texts in one process-wide instance; setStrings replaces them all and raises the
 * change count, even when the new texts equal the old.
 */
#include "platform/ui/Pasteboard.h"

namespace ui {

Pasteboard& Pasteboard::general()
{
    static Pasteboard instance;
    return instance;
}

std::optional<std::string> Pasteboard::string() const
{
    if (strings_.empty())
        return std::nullopt;
    return strings_.front();
}

void Pasteboard::setStrings(std::vector<std::string> strings)
{
    strings_ = std::move(strings);
    ++changeCount_;
}

}
