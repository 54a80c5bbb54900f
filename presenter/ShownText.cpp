#include "presenter/ShownText.h"

namespace presenter {

namespace {

bool startsCharacter(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; }

// How many units the browser counts for the character that starts with `lead`: a code point past
// the basic plane (a four-byte sequence) is a surrogate pair; a dot is one.
std::size_t unitsOf(char lead, bool secure)
{
    return !secure && (static_cast<unsigned char>(lead) & 0xF8) == 0xF0 ? 2 : 1;
}

}

std::size_t shownOffset(std::string const& text, std::size_t byteOffset, bool secure)
{
    std::size_t units = 0;
    for (std::size_t index = 0; index < text.size() && index < byteOffset; ++index) {
        if (startsCharacter(text[index]))
            units += unitsOf(text[index], secure);
    }
    return units;
}

std::size_t byteOffset(std::string const& text, std::size_t shownOffset, bool secure)
{
    std::size_t units = 0;
    for (std::size_t index = 0; index < text.size(); ++index) {
        if (!startsCharacter(text[index]))
            continue;
        // A place inside a surrogate pair falls before its character.
        units += unitsOf(text[index], secure);
        if (units > shownOffset)
            return index;
    }
    return text.size();
}

std::string secureDots(std::string const& text)
{
    std::string dots;
    for (char byte : text) {
        if (startsCharacter(byte))
            dots += "\u2022";
    }
    return dots;
}

}
