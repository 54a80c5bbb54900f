/*
 * Makes a uniquely named directory through mkdtemp and deletes it recursively on destruction,
 * dropping any filesystem error.
 */
#include "tests/support/TemporaryFolder.h"

#include <cstdlib>
#include <stdexcept>

namespace test {

TemporaryFolder::TemporaryFolder()
{
    auto pattern = (std::filesystem::temp_directory_path() / "plenwick-test-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("no temporary folder");
    // mkdtemp rewrote the X characters in place, so the pattern now holds the real name.
    path_ = pattern;
}

TemporaryFolder::~TemporaryFolder()
{
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}
