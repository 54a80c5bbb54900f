// WireTest.h - data-controller tests on a signed-in fake transport: send a call, get the
// requests it made and the replies it gave.
#pragma once

#include "app/Modules/BaseDataController/DataControllerProtocol.h"
#include "tests/support/AppShellEnvironment.h"
#include "tests/support/Recorder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace test {

class WireTest : public ::testing::Test {
protected:
    WireTest() { shell.signIn("TOKEN"); }

    /// Subscribes, waits for the call to complete and gives the requests sent for it.
    template<class Reply>
    std::vector<net::FakeTransport::Recorded> send(rx::Observable<Reply> const& call, std::vector<Reply>* replies = nullptr)
    {
        auto before = shell.requests().size();
        Recorder<Reply> recorder(call);
        EXPECT_TRUE(shell.runUntil([&] { return recorder.completed(); }));
        if (replies)
            *replies = recorder.values();
        auto all = shell.requests();
        return { all.begin() + static_cast<long>(before), all.end() };
    }

    /// The address every endpoint path is appended to.
    static std::string base()
    {
        plenwick::DataControllerProtocol pieces;
        return pieces.internetProtocol() + pieces.hostURI() + pieces.baseEndPoint() + pieces.apiVersion();
    }

    AppShellEnvironment shell;
};

}
