/*
 * Ties a file on disk to the lifetime of a shared object: creation opens it under a unique name,
 * appends go through the one open descriptor, and destruction closes and unlinks it.
 */
#include "platform/net/TemporaryFile.h"

#include <cerrno>
#include <filesystem>
#include <unistd.h>
#include <vector>

#include <stdlib.h>

namespace net {

std::shared_ptr<TemporaryFile> TemporaryFile::create(std::string_view prefix)
{
    std::error_code error;
    auto folder = std::filesystem::temp_directory_path(error);
    if (error)
        folder = "/tmp";
    std::string pattern = (folder / (std::string(prefix) + "XXXXXX")).string();
    std::vector<char> name(pattern.begin(), pattern.end());
    // mkstemp writes the final name over the X's in place, so it needs a writable, null-terminated
    // buffer.
    name.push_back('\0');
    int descriptor = mkstemp(name.data()); // creates the file with mode 0600
    if (descriptor < 0)
        return nullptr;
    return std::shared_ptr<TemporaryFile>(new TemporaryFile(name.data(), descriptor));
}

TemporaryFile::TemporaryFile(std::string path, int descriptor)
    : path_(std::move(path))
    , descriptor_(descriptor)
{
}

TemporaryFile::~TemporaryFile()
{
    if (descriptor_ >= 0)
        close(descriptor_);
    unlink(path_.c_str());
}

bool TemporaryFile::append(std::string_view bytes)
{
    while (!bytes.empty()) {
        ssize_t written = write(descriptor_, bytes.data(), bytes.size());
        if (written < 0) {
            // A signal interrupted the call before anything was written, so the same bytes are
            // tried again.
            if (errno == EINTR)
                continue;
            return false;
        }
        // write may take only part of the bytes; the rest goes round again, and size_ counts what
        // was really written, even if a later round fails.
        bytes.remove_prefix(size_t(written));
        size_ += uint64_t(written);
    }
    return true;
}

}
