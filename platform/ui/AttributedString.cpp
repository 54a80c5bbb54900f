/*
 * Holds text together with a sorted list of runs that carry its attributes. Every edit follows the
 * same path: clamp the range, split runs so that its ends fall on run borders, change whole runs,
 * then join equal neighbours again. Keeping the runs in that joined form is what lets equality
 * compare them one by one. Offsets are bytes and are not moved to character borders, so callers
 * must pass offsets that lie on them.
 */
#include "platform/ui/AttributedString.h"


#include <algorithm>

namespace ui {

// Merging can replace an attribute but not unset one. UnderlineStyle::None is a set value, so it
// does override an earlier underline.
void TextAttributes::merge(TextAttributes const& other)
{
    if (other.font)
        font = other.font;
    if (other.foregroundColor)
        foregroundColor = other.foregroundColor;
    if (other.backgroundColor)
        backgroundColor = other.backgroundColor;
    if (other.underlineStyle)
        underlineStyle = other.underlineStyle;
    if (other.link)
        link = other.link;
    if (other.attachment)
        attachment = other.attachment;
}

AttributedString::AttributedString(std::string text, TextAttributes attributes)
    : text_(std::move(text))
{
    // Empty text gets no run, so its attributes are dropped.
    if (!text_.empty())
        runs_.push_back({ 0, text_.size(), std::move(attributes) });
}

AttributedString AttributedString::attachment(TextAttachment attachment)
{
    TextAttributes attributes;
    attributes.attachment = std::move(attachment);
    return AttributedString(attachmentCharacter, std::move(attributes));
}

void AttributedString::append(AttributedString const& other) { insert(other, text_.size()); }

void AttributedString::insert(AttributedString const& other, size_t location)
{
    location = std::min(location, text_.size());
    // After the split no run straddles the location, so every run is either left in place or
    // shifted whole. Inserting "XY" at 2 into a single run of "abcd" gives runs at 0, 2 and 4,
    // each 2 long; coalesce() joins them if their attributes match.
    splitAt(location);
    auto at = std::find_if(runs_.begin(), runs_.end(), [location](Run const& run) { return run.location >= location; });
    size_t index = static_cast<size_t>(at - runs_.begin());
    for (size_t i = index; i < runs_.size(); ++i)
        runs_[i].location += other.length();
    std::vector<Run> inserted = other.runs_;
    for (auto& run : inserted)
        run.location += location;
    runs_.insert(runs_.begin() + static_cast<std::ptrdiff_t>(index), inserted.begin(), inserted.end());
    text_.insert(location, other.text_);
    coalesce();
}

void AttributedString::splitAt(size_t location)
{
    for (size_t i = 0; i < runs_.size(); ++i) {
        Run& run = runs_[i];
        if (location > run.location && location < run.location + run.length) {
            // The tail is computed before the run is shortened, as it needs the old length: run
            // (0, 10) split at 4 becomes (0, 4) and (4, 6). A location on a border changes
            // nothing.
            Run tail { location, run.location + run.length - location, run.attributes };
            run.length = location - run.location;
            runs_.insert(runs_.begin() + static_cast<std::ptrdiff_t>(i) + 1, tail);
            // The insertion invalidates the reference, and no other run can contain the location.
            return;
        }
    }
}

void AttributedString::coalesce()
{
    std::vector<Run> joined;
    for (auto& run : runs_) {
        if (run.length == 0)
            continue;
        // Attachments stay one run each: every one is its own character.
        if (!joined.empty() && joined.back().attributes == run.attributes && !run.attributes.attachment)
            joined.back().length += run.length;
        else
            joined.push_back(run);
    }
    runs_ = std::move(joined);
}

void AttributedString::addAttributes(TextAttributes const& attributes, size_t location, size_t length)
{
    editRange(location, length, [&](TextAttributes& run) { run.merge(attributes); });
}

void AttributedString::setAttributes(TextAttributes const& attributes, size_t location, size_t length)
{
    editRange(location, length, [&](TextAttributes& run) { run = attributes; });
}

void AttributedString::editRange(size_t location, size_t length, std::function<void(TextAttributes&)> const& edit)
{
    location = std::min(location, text_.size());
    // Capping the length first keeps the sum from overflowing, so npos works as "to the end": with
    // 10 bytes and location 4, the end is min(10, 4 + 10) = 10.
    size_t end = std::min(text_.size(), location + std::min(length, text_.size()));
    if (end <= location)
        return;
    splitAt(location);
    splitAt(end);
    for (auto& run : runs_) {
        if (run.location >= location && run.location + run.length <= end)
            edit(run.attributes);
    }
    // The edit may have made neighbours equal.
    coalesce();
}

TextAttributes AttributedString::attributesAt(size_t location) const
{
    for (auto const& run : runs_) {
        if (location >= run.location && location < run.location + run.length)
            return run.attributes;
    }
    return {};
}

std::vector<TextAttachment> AttributedString::attachments() const
{
    std::vector<TextAttachment> found;
    for (auto const& run : runs_) {
        if (run.attributes.attachment)
            found.push_back(*run.attributes.attachment);
    }
    return found;
}

// Attachments compare their images by pointer, so equal pictures in two image objects make the
// strings differ.
bool AttributedString::operator==(AttributedString const& other) const
{
    if (text_ != other.text_ || runs_.size() != other.runs_.size())
        return false;
    for (size_t i = 0; i < runs_.size(); ++i) {
        if (runs_[i].location != other.runs_[i].location || runs_[i].length != other.runs_[i].length
            || !(runs_[i].attributes == other.runs_[i].attributes))
            return false;
    }
    return true;
}

}
