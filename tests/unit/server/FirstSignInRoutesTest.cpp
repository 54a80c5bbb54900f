// The profile calls a sign-in the first one until a sign-in has reached the tabbed area: the mapped
// folios come once, not at every sign-in, and again after a Logout on them.
#include "tests/unit/server/RouteTest.h"

namespace {

// Replays short runs of requests as one investor and checks what the profile says about a first
// sign-in before and after each run. Every case starts by putting the investor back to the first
// sign-in through a control route, so the cases do not depend on each other's order. The last
// checks cover a second investor and an unknown one.
class FirstSignInRoutesTest : public RouteTest {
protected:
    // The result is empty when the reply lacks the flag, and an empty optional equals neither true
    // nor false, so a missing flag fails either expectation.
    std::optional<bool> firstSignIn(httplib::Headers const& signedIn)
    {
        return dict::boolean(dict::object(RouteTest::post("/profile", Dict { { "", "" } }, signedIn), "data"), "firstTimeLogin");
    }
};

TEST_F(FirstSignInRoutesTest, theFirstSignInEndsOnceTheTabbedAreaIsReached)
{
    struct Call {
        char const* method;
        char const* path;
    };
    struct Case {
        char const* why;
        std::vector<Call> requests;
        // What the profile should say at the sign-in after these requests.
        bool firstAfter;
    };
    Call const mappedFolios { "GET", "/folio/getInvestorFolioMap" };
    std::vector<Case> const cases {
        { "a sign-in that fetched the profile only", { { "POST", "/profile" } }, true },
        { "the mapped folios shown, then Logout on them", { mappedFolios, { "POST", "/logout" } }, true },
        { "the mapped folios shown twice", { mappedFolios, mappedFolios }, true },
        { "the mapped folios' Next, then a tile of the tabbed area", { mappedFolios, { "GET", "/notification/latest" } }, false },
        { "the dashboard of the tabbed area", { { "POST", "/dashboard/widgets/investment" } }, false },
    };
    for (auto const& [why, requests, firstAfter] : cases) {
        SCOPED_TRACE(why);
        // The server remembers the state between cases: the fourth ends at false, and without this
        // reset the fifth would not begin at true.
        ASSERT_EQ(client->Post("/__control/firstSignIn", R"({"userId": "existing.investor"})", "application/json")->status, 200);
        auto signedIn = bearer("existing.investor");
        EXPECT_EQ(firstSignIn(signedIn), true);
        for (auto const& [method, path] : requests) {
            if (std::string(method) == "GET")
                RouteTest::get(path, signedIn);
            else
                RouteTest::post(path, Dict { { "", "" } }, signedIn);
        }
        // The header is asked for again and not reused, as one case has logged out with the first.
        EXPECT_EQ(firstSignIn(bearer("existing.investor")), firstAfter);
    }
    // The last case has left existing.investor at false, so a true here shows that the state is
    // kept per investor.
    EXPECT_EQ(firstSignIn(bearer("new.investor")), true) << "another investor's stays";
    EXPECT_EQ(client->Post("/__control/firstSignIn", R"({"userId": "nobody"})", "application/json")->status, 404);
}

}
