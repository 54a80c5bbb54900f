/*
 * Upper-cases its own copy byte by byte; unsigned char keeps toupper's argument non-negative.
 */
#include "app/Helper/Extension/UpperCased.h"

#include <algorithm>
#include <cctype>

namespace plenwick {

std::string upperCased(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

}
