// NotExpected.h - how a fake answers a call its test did not plan.
#pragma once

#include "platform/rx/Error.h"
#include "platform/rx/Observable.h"

#include <gtest/gtest.h>

#include <string>

namespace test {

/// Fails the test with the call's name and answers with an error, so that a stray request
/// shows where it was made instead of leaving a stream that never ends:
///
///     rx::Observable<SaveUserPinReply> saveUserPin(std::string const&) override { return test::notExpected<SaveUserPinReply>("saveUserPin"); }
template<class T>
rx::Observable<T> notExpected(std::string const& call)
{
    ADD_FAILURE() << "call not expected by this test: " << call;
    return rx::Observable<T>::error(rx::makeError("call not expected by this test: " + call));
}

}
