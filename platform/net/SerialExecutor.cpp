/*
 * Runs posted functions in order on one thread, which sleeps on a condition variable while the
 * queue is empty. The thread and the executor share State, so the state outlives whichever ends
 * first.
 */
#include "platform/net/SerialExecutor.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace net {

struct SerialExecutor::State {
    std::mutex mutex;
    std::condition_variable wake;
    std::deque<std::function<void()>> work;
    bool stopping = false;
    std::thread thread;

    void run()
    {
        for (;;) {
            std::function<void()> next;
            {
                std::unique_lock lock(mutex);
                wake.wait(lock, [this] { return stopping || !work.empty(); });
                // Stopping is checked before taking work, so nothing queued runs after it is set.
                if (stopping)
                    return;
                next = std::move(work.front());
                work.pop_front();
            }
            // Called without the lock, so an item may post more work.
            next();
        }
    }
};

SerialExecutor::SerialExecutor()
    : state_(std::make_shared<State>())
{
    state_->thread = std::thread([state = state_] { state->run(); });
}

SerialExecutor::~SerialExecutor()
{
    // Takes the unstarted items so that they are destroyed after the lock is released; their
    // destructors may run arbitrary code.
    std::deque<std::function<void()>> dropped;
    {
        std::lock_guard lock(state_->mutex);
        state_->stopping = true;
        dropped.swap(state_->work);
    }
    state_->wake.notify_all();
    // A thread cannot join itself, so when an item destroys the executor the thread is detached
    // and leaves its loop after that item.
    if (isCurrent())
        state_->thread.detach();
    else
        state_->thread.join();
}

void SerialExecutor::post(std::function<void()> work)
{
    {
        std::lock_guard lock(state_->mutex);
        state_->work.push_back(std::move(work));
    }
    state_->wake.notify_one();
}

bool SerialExecutor::isCurrent() const
{
    return state_->thread.get_id() == std::this_thread::get_id();
}

}
