// OneStoreRoutesTest.h - the fixture of the tests that the stand-in server tells one story: the
// server over plain HTTP (`RouteTest`), the data of a reply, the saved items and the history.
// Shared, so that each file of these tests adds its rows to one suite.
#pragma once

#include "tests/unit/server/RouteTest.h"

#include "server/routes/TransactionRouteSupport.h"

#include <string>
#include <vector>

class OneStoreRoutesTest : public RouteTest {
protected:
    static Dict data(Dict const& reply) { return dict::object(reply, "data"); }
    std::vector<Dict> savedRows() { return dict::array(data(get("/transaction/saved/get/all?=")), "result"); }
    Dict history(std::string const& status, std::string const& fromDate = "", std::string const& toDate = "")
    {
        return data(post("/transaction/list", { { "fromAmount", 0 }, { "fromDate", fromDate }, { "pageIndex", 0 }, { "pageLimit", 20 },
                                                  { "toAmount", 0 }, { "toDate", toDate }, { "transactionStatus", Dict::array({ status }) },
                                                  { "transactionType", Dict::array({ "ALL" }) } }));
    }
    Dict firstOfHistory() { return dict::array(history("ALL"), "transactionList").at(0); }

    std::string const today = server::dateText(server.today());
    Dict const redemption { { "formType", "REDEMPTION" }, { "folioNumber", "1029384756" }, { "schemeCode", "EQ01G" }, { "amount", 1200 },
        { "payoutId", "P1" } };
};
