// AtomicFile.h - replaces a file's content all at once, or not at all.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace store {

/// Writes `bytes` to a temporary file beside `path` (mode 0600), flushes it to disk, then
/// renames it over `path`, so a reader sees the old content or the new, never a mix.
/// `beforeRename` lets a test stop there as a crash would: returning false leaves the
/// temporary file behind and `path` untouched. Returns whether `path` now holds `bytes`.
bool writeFileAtomically(std::string const& path, std::string_view bytes,
                         std::function<bool()> const& beforeRename = {});

/// Removes temporary files that an interrupted `writeFileAtomically` of `path` left behind.
void removeStrayTemporaryFiles(std::string const& path);

}
