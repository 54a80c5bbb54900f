#include "app/Helper/Extension/RoundTo.h"

#include <gtest/gtest.h>

namespace {

TEST(RoundTo, roundsHalvesAwayFromZeroAfterTheBinaryProduct)
{
    struct Case {
        char const* why;
        double value;
        int places;
        double rounded;
    };
    Case const cases[] = {
        { "1.005 * 100 falls just below the half", 1.005, 2, 1.0 },
        { "negative half goes away from zero", -2.5, 0, -3.0 },
        { "positive half goes away from zero", 2.5, 0, 3.0 },
        { "two places", 1234.567, 2, 1234.57 },
        { "already short", 50000, 2, 50000 },
        { "one place", 0.25, 1, 0.3 },
        { "negative places round to tens", 1234, -1, 1230 },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(plenwick::roundTo(c.value, c.places), c.rounded);
    }
}

}
