// RequestAdapter.h - rewrites a request just before each send.
#pragma once

namespace net {

struct Request;

/// Called on the main thread before a request goes out, and again before every re-send, so that
/// values that may have changed meanwhile (a fresh "Authorization") are read at send time.
class RequestAdapter {
public:
    virtual ~RequestAdapter();
    virtual void adapt(Request& request) = 0;
};

}
