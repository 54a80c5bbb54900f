// The profile calls a sign-in the first one until a sign-in has shown the mapped folios or reached
// the tabbed area: the mapped folios come once, not at every sign-in.
#include "tests/unit/server/RouteTest.h"

namespace {

class FirstSignInRoutesTest : public RouteTest {
protected:
    std::optional<bool> firstSignIn(httplib::Headers const& signedIn)
    {
        return dict::boolean(dict::object(RouteTest::post("/profile", Dict { { "", "" } }, signedIn), "data"), "firstTimeLogin");
    }
};

TEST_F(FirstSignInRoutesTest, theFirstSignInEndsOnceItsFoliosOrTheTabbedAreaAreShown)
{
    struct Case {
        char const* why;
        char const* method;
        char const* path;
        bool firstAfter;
    };
    std::vector<Case> const cases {
        { "a sign-in that fetched the profile only", "POST", "/profile", true },
        { "the mapped folios shown (their Next opens the tabs)", "GET", "/folio/getInvestorFolioMap", false },
        { "the dashboard of the tabbed area", "POST", "/dashboard/widgets/investment", false },
    };
    for (auto const& [why, method, path, firstAfter] : cases) {
        SCOPED_TRACE(why);
        ASSERT_EQ(client->Post("/__control/firstSignIn", R"({"userId": "existing.investor"})", "application/json")->status, 200);
        auto signedIn = bearer("existing.investor");
        EXPECT_EQ(firstSignIn(signedIn), true);
        if (std::string(method) == "GET")
            RouteTest::get(path, signedIn);
        else
            RouteTest::post(path, Dict { { "", "" } }, signedIn);
        EXPECT_EQ(firstSignIn(bearer("existing.investor")), firstAfter);
    }
    EXPECT_EQ(firstSignIn(bearer("new.investor")), true) << "another investor's stays";
    EXPECT_EQ(client->Post("/__control/firstSignIn", R"({"userId": "nobody"})", "application/json")->status, 404);
}

}
