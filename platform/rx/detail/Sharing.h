// Sharing.h - share() and shareReplay(n) in the while-connected scope. Included by Observable.h only.
#pragma once

#include "platform/rx/detail/SubjectCore.h"

namespace rx {
namespace detail {

// Lets many observers use one subscription to a source for as long as at least one of them is
// there. ShareSource starts a ShareConnection for the first observer and gives it to later ones;
// the connection receives the source's events and passes them to its SubjectCore, which delivers
// and replays them. When the last observer leaves or the source ends, the connection detaches from
// its parent, so the next observer starts a new one with an empty replay buffer.
template<class T>
class ShareSource;

/// One subscription to the shared stream and the observers that use it.
template<class T>
class ShareConnection final : public ObserverNode<T> {
public:
    ShareConnection(std::weak_ptr<ShareSource<T>> parent, size_t replay)
        : core(replay, false)
        , parent_(std::move(parent))
    {
    }

    void onNext(T const& value) override { core.next(value); }
    void onError(std::exception_ptr error) override
    {
        // Detaches first, so an observer that subscribes again from its error handler gets a new
        // connection, not this ended one.
        finish();
        core.error(std::move(error));
    }
    void onCompleted() override
    {
        finish();
        core.completed();
    }

    void removeObserver(uint64_t id)
    {
        core.remove(id);
        if (--count == 0 && !finished) {
            finish();
        }
    }

    SubjectCore<T> core;
    Disposable upstream;
    size_t count = 0;
    bool connected = false;
    bool finished = false;

private:
    /// Leaves the parent, so that the next observer starts a new subscription.
    void finish()
    {
        if (finished)
            return;
        finished = true;
        if (auto parent = parent_.lock())
            parent->detach(this);
        std::exchange(upstream, Disposable()).dispose();
    }

    std::weak_ptr<ShareSource<T>> parent_;
};

template<class Owner>
class RemoveObserver final : public DisposableNode {
public:
    RemoveObserver(std::weak_ptr<Owner> owner, uint64_t id)
        : owner_(std::move(owner))
        , id_(id)
    {
    }
    void dispose() override
    {
        // Emptying owner_ makes a second dispose() do nothing, so count is lowered once per
        // observer.
        if (auto owner = std::exchange(owner_, {}).lock())
            owner->removeObserver(id_);
    }

private:
    std::weak_ptr<Owner> owner_;
    uint64_t id_;
};

template<class T>
class ShareSource final : public Source<T>, public std::enable_shared_from_this<ShareSource<T>> {
public:
    ShareSource(Observable<T> source, size_t replay)
        : source_(std::move(source))
        , replay_(replay)
    {
    }

    Disposable subscribe(Observer<T> const& observer) override
    {
        auto connection = connection_;
        if (!connection) {
            connection = std::make_shared<ShareConnection<T>>(this->weak_from_this(), replay_);
            connection_ = connection;
        }
        // Added before the source is subscribed, or values that the source sends during subscribe
        // would miss this observer.
        auto id = connection->core.add(observer);
        if (id == 0)
            return Disposable();
        ++connection->count;
        if (!connection->connected) {
            // Set before subscribing: an observer may bring in another one while the source is
            // already sending, and that must not start a second upstream.
            connection->connected = true;
            auto upstream = source_.subscribe(Observer<T>(connection));
            // The source ended during subscribe, so finish() ran before upstream was stored and
            // could not dispose it.
            if (connection->finished)
                upstream.dispose();
            else
                connection->upstream = std::move(upstream);
        }
        return Disposable(std::make_shared<RemoveObserver<ShareConnection<T>>>(connection, id));
    }

    void detach(ShareConnection<T> const* connection)
    {
        // A finished connection must not clear a newer one that has taken its place.
        if (connection_.get() == connection)
            connection_.reset();
    }

private:
    Observable<T> source_;
    size_t replay_;
    std::shared_ptr<ShareConnection<T>> connection_;
};

}

template<class T>
Observable<T> Observable<T>::share() const
{
    return Observable(std::make_shared<detail::ShareSource<T>>(*this, 0));
}

template<class T>
Observable<T> Observable<T>::shareReplay(size_t count) const
{
    return Observable(std::make_shared<detail::ShareSource<T>>(*this, count));
}

}
