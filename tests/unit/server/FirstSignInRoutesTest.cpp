// The profile calls a sign-in the first one until a sign-in reaches the tabbed area: the mapped
// folios (or folio creation) come once, not at every sign-in.
#include "tests/unit/server/RouteTest.h"

namespace {

class FirstSignInRoutesTest : public RouteTest {
protected:
    std::optional<bool> firstSignIn(httplib::Headers const& signedIn)
    {
        return dict::boolean(dict::object(RouteTest::post("/profile", Dict { { "", "" } }, signedIn), "data"), "firstTimeLogin");
    }
};

TEST_F(FirstSignInRoutesTest, theFirstSignInEndsWhenTheTabbedAreaOpens)
{
    auto first = bearer("existing.investor");
    EXPECT_EQ(firstSignIn(first), true);
    RouteTest::get("/folio/getInvestorFolioMap", first);
    EXPECT_EQ(firstSignIn(bearer("existing.investor")), true) << "left at the mapped folios (Logout): still the first";

    // Next on the mapped folios opens the tabbed area, whose first tab asks for the dashboard.
    RouteTest::post("/dashboard/widgets/investment", Dict::object(), first);
    EXPECT_EQ(firstSignIn(bearer("existing.investor")), false);
    EXPECT_EQ(firstSignIn(bearer("new.investor")), true) << "another investor's stays";

    ASSERT_EQ(client->Post("/__control/firstSignIn", R"({"userId": "existing.investor"})", "application/json")->status, 200);
    EXPECT_EQ(firstSignIn(bearer("existing.investor")), true) << "tests may start over";
    EXPECT_EQ(client->Post("/__control/firstSignIn", R"({"userId": "nobody"})", "application/json")->status, 404);
}

}
