/*
 * Passes a cancel on to the owning session by id, at most once per handle.
 */
#include "platform/net/DataTask.h"

#include "platform/net/Session.h"

namespace net {

DataTask::DataTask(std::weak_ptr<Session> session, uint64_t id)
    : session_(std::move(session))
    , id_(id)
{
}

void DataTask::cancel()
{
    // The atomic exchange lets only the first of several racing callers through.
    if (cancelled_.exchange(true) || finished_)
        return;
    if (auto session = session_.lock())
        session->cancelTask(id_);
}

}
