/*
 * Holds the single process-wide environment, which an install replaces whole.
 */
#include "app/Modules/BaseDataController/DataEnvironment.h"

#include <utility>

namespace plenwick {

namespace {

DataEnvironment& current()
{
    // Built on first use, so it exists however early the first caller comes.
    static DataEnvironment environment;
    return environment;
}

}

DataEnvironment const& dataEnvironment()
{
    return current();
}

DataEnvironment installDataEnvironment(DataEnvironment environment)
{
    return std::exchange(current(), std::move(environment));
}

}
