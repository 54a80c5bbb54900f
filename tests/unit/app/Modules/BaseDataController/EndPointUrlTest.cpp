// The table of the investor API's paths: one case per path, each path found back from its text.
// Whether the stand-in server serves each path is EndPointRoutesTest's question.
#include "app/Modules/BaseDataController/EndPointUrl.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

using namespace plenwick;

namespace {

TEST(EndPointUrl, everyCaseHasItsOwnPathInDeclarationOrder)
{
    auto const& declared = RawValues<EndPointUrl>::table;
    std::set<std::string_view> paths;
    for (size_t index = 0; index < std::size(declared); ++index) {
        auto const& [endPoint, path] = declared[index];
        SCOPED_TRACE(std::string(path));
        EXPECT_EQ(static_cast<size_t>(endPoint), index);
        EXPECT_TRUE(path.starts_with("/"));
        EXPECT_EQ(endPointPath(endPoint), path);
        EXPECT_EQ(fromRawValue<EndPointUrl>(path), endPoint) << "a path names one case only";
        paths.insert(path);
    }
    EXPECT_EQ(paths.size(), std::size(declared)) << "no two cases share a path";
}

}
