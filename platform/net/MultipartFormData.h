// MultipartFormData.h - a multipart/form-data body of file parts.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace net {

class TemporaryFile;

/// The body of a form upload. Built in memory or written to a file; the session chooses by size.
class MultipartFormData {
public:
    /// A random boundary.
    MultipartFormData();
    explicit MultipartFormData(std::string boundary);

    /// Adds a file part. Quotes and line breaks in the name and file name are escaped.
    void append(std::string data, std::string name, std::string fileName, std::string mimeType);

    std::string const& boundary() const { return boundary_; }
    /// "multipart/form-data; boundary=…", the request's Content-Type.
    std::string contentType() const;
    /// The encoded body's length in bytes.
    uint64_t contentLength() const;

    std::string encode() const;
    /// Appends the encoded body to `file`, part by part; false when a write failed.
    bool writeEncoded(TemporaryFile& file) const;

private:
    struct Part {
        std::string headers;
        std::string data;
    };

    std::string opening(size_t index) const;
    std::string closing() const;

    std::string boundary_;
    std::vector<Part> parts_;
};

}
