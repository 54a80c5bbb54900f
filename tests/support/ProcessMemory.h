// ProcessMemory.h - the test process's own resident memory, for tests that bound what a
// reader of outside bytes holds.
#pragma once

#include <fstream>
#include <string>

namespace test {

/// A field of /proc/self/status in KiB ("VmRSS", "VmHWM"); 0 when it cannot be read.
inline long processStatusKiB(std::string const& field)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.starts_with(field + ":"))
            return std::stol(line.substr(field.size() + 1));
    }
    return 0;
}

inline long residentKiB() { return processStatusKiB("VmRSS"); }

/// Starts the peak (VmHWM) again from the memory resident now; false when the system does
/// not let it, and the peak keeps what came before.
inline bool resetPeakResident()
{
    std::ofstream clear("/proc/self/clear_refs");
    clear << "5";
    clear.flush();
    return clear.good();
}

/// The most resident since the process started, or since `resetPeakResident`.
inline long peakResidentKiB() { return processStatusKiB("VmHWM"); }

}
