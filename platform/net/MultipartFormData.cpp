/*
 * Collects file parts with ready-made header text and joins them with boundary lines into one
 * body. opening and closing produce all the framing, and contentLength, encode and writeEncoded
 * share them, so the announced length matches the bytes in memory or on disk.
 */
#include "platform/net/MultipartFormData.h"

#include "platform/net/TemporaryFile.h"

#include <random>

namespace net {

static std::string randomBoundary()
{
    static char const hex[] = "0123456789abcdef";
    std::random_device device;
    std::string boundary = "plenwick.boundary.";
    // Adds 16 random hex digits; the parts are not searched for the boundary.
    for (int index = 0; index < 16; ++index)
        boundary += hex[device() % 16];
    return boundary;
}

// A value inside a quoted header parameter: a quote or line break would end it early.
static std::string quotedParameter(std::string const& text)
{
    // Other characters pass unchanged, a percent sign included: a"b becomes a%22b.
    std::string result;
    for (char c : text) {
        if (c == '"')
            result += "%22";
        else if (c == '\r')
            result += "%0D";
        else if (c == '\n')
            result += "%0A";
        else
            result += c;
    }
    return result;
}

MultipartFormData::MultipartFormData()
    : boundary_(randomBoundary())
{
}

MultipartFormData::MultipartFormData(std::string boundary)
    : boundary_(std::move(boundary))
{
}

void MultipartFormData::append(std::string data, std::string name, std::string fileName, std::string mimeType)
{
    std::string headers = "Content-Disposition: form-data; name=\"" + quotedParameter(name) + "\"; filename=\""
        + quotedParameter(fileName) + "\"\r\n";
    // An empty type leaves the Content-Type line out of the part.
    if (!mimeType.empty())
        headers += "Content-Type: " + quotedParameter(mimeType) + "\r\n";
    parts_.push_back({ std::move(headers), std::move(data) });
}

std::string MultipartFormData::contentType() const
{
    return "multipart/form-data; boundary=" + boundary_;
}

std::string MultipartFormData::opening(size_t index) const
{
    // The line break before a later boundary ends the previous part's data, which is stored
    // without one. The last break here is the blank line between headers and data.
    return (index == 0 ? "--" : "\r\n--") + boundary_ + "\r\n" + parts_[index].headers + "\r\n";
}

std::string MultipartFormData::closing() const
{
    // Without parts there is no data to end, so the leading break is dropped: boundary "b" gives
    // "--b--" and a line break, 7 bytes.
    return (parts_.empty() ? "--" : "\r\n--") + boundary_ + "--\r\n";
}

uint64_t MultipartFormData::contentLength() const
{
    uint64_t length = closing().size();
    for (size_t index = 0; index < parts_.size(); ++index)
        length += opening(index).size() + parts_[index].data.size();
    return length;
}

std::string MultipartFormData::encode() const
{
    std::string body;
    body.reserve(contentLength());
    for (size_t index = 0; index < parts_.size(); ++index) {
        body += opening(index);
        body += parts_[index].data;
    }
    body += closing();
    return body;
}

bool MultipartFormData::writeEncoded(TemporaryFile& file) const
{
    for (size_t index = 0; index < parts_.size(); ++index) {
        // Stops at the first failed write; what was already appended stays in the file.
        if (!file.append(opening(index)) || !file.append(parts_[index].data))
            return false;
    }
    return file.append(closing());
}

}
