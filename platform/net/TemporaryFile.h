// TemporaryFile.h - a private file that is removed when its last holder lets go.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace net {

/// A file in the system's temporary folder, readable by its owner only, removed on destruction.
/// Large request bodies are written here and streamed from it.
class TemporaryFile {
public:
    /// Creates an empty file; nothing when the folder is not writable.
    static std::shared_ptr<TemporaryFile> create(std::string_view prefix);
    ~TemporaryFile();
    TemporaryFile(TemporaryFile const&) = delete;
    TemporaryFile& operator=(TemporaryFile const&) = delete;

    std::string const& path() const { return path_; }
    /// Appends bytes; false when the write failed.
    bool append(std::string_view bytes);
    uint64_t size() const { return size_; }

private:
    TemporaryFile(std::string path, int descriptor);

    std::string path_;
    int descriptor_ = -1;
    uint64_t size_ = 0;
};

}
