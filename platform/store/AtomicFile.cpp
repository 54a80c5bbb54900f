// AtomicFile.cpp - temporary file, fsync, rename, fsync of the folder.
#include "platform/store/AtomicFile.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace store {

namespace fs = std::filesystem;

// Replaces a file in one step by filling a sibling file, flushing it and renaming it over the
// target. The writer and the later sweep for leftovers share one name prefix, so a change to it
// affects both: for "data/state.json" it is ".state.json.tmp-".
static std::string temporaryPrefix(fs::path const& path)
{
    // Built by appends: GCC 12 at -O3 misreads `"." + string&&` as an overlapping copy.
    std::string prefix = ".";
    prefix += path.filename().string();
    prefix += ".tmp-";
    return prefix;
}

static bool writeAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        auto written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        // A write may take fewer bytes than asked: if 4 of 10 go out, the next turn sends the
        // remaining 6.
        bytes.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

bool writeFileAtomically(std::string const& path, std::string_view bytes, std::function<bool()> const& beforeRename)
{
    fs::path target(path);
    auto folder = target.parent_path().empty() ? fs::path(".") : target.parent_path();
    // The temporary file sits in the target's own folder because a rename cannot cross file
    // systems.
    auto pattern = (folder / (temporaryPrefix(target) + "XXXXXX")).string();
    // Fills in the six X's in place, so from here on pattern holds the real file name.
    int fd = ::mkstemp(pattern.data());
    if (fd < 0)
        return false;
    bool ok = ::fchmod(fd, S_IRUSR | S_IWUSR) == 0 && writeAll(fd, bytes) && ::fsync(fd) == 0;
    // Closing comes first in the expression so that it happens even after a failed step.
    ok = (::close(fd) == 0) && ok;
    if (!ok) {
        ::unlink(pattern.c_str());
        return false;
    }
    if (beforeRename && !beforeRename())
        return false;
    if (::rename(pattern.c_str(), path.c_str()) != 0) {
        ::unlink(pattern.c_str());
        return false;
    }
    // The rename itself must reach the disk too, or a crash could bring the old name back.
    int folderFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (folderFd >= 0) {
        ::fsync(folderFd);
        ::close(folderFd);
    }
    return true;
}

// Matches by prefix alone, so it must not run during a write to the same path: that write would
// lose its file and fail at the rename.
void removeStrayTemporaryFiles(std::string const& path)
{
    fs::path target(path);
    auto folder = target.parent_path().empty() ? fs::path(".") : target.parent_path();
    auto prefix = temporaryPrefix(target);
    std::error_code error;
    for (auto const& entry : fs::directory_iterator(folder, error)) {
        if (entry.path().filename().string().starts_with(prefix))
            fs::remove(entry.path(), error);
    }
}

}
