// SubjectCore.h - the observers, replay buffer and delivery order of subjects and shared streams.
#pragma once

#include "platform/rx/Disposable.h"
#include "platform/rx/Error.h"
#include "platform/rx/Observer.h"

#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace rx::detail {

/// The last `capacity` values, oldest first (unbounded with SIZE_MAX).
template<class T>
class ReplayBuffer {
public:
    explicit ReplayBuffer(size_t capacity)
        : capacity_(capacity)
    {
    }

    void push(T const& value)
    {
        if (capacity_ == 0)
            return;
        if (items_.size() < capacity_) {
            items_.push_back(value);
            return;
        }
        items_[head_] = value; // full: overwrite the oldest, no allocation
        head_ = (head_ + 1) % capacity_;
    }
    bool empty() const { return items_.empty(); }
    /// The newest value, by value: a vector<bool> element is no object to refer to. The buffer
    /// must not be empty.
    T last() const { return items_[(head_ + items_.size() - 1) % items_.size()]; }
    std::vector<T> snapshot() const
    {
        std::vector<T> values;
        values.reserve(items_.size());
        for (size_t i = 0; i < items_.size(); ++i)
            values.push_back(items_[(head_ + i) % items_.size()]);
        return values;
    }
    void clear()
    {
        items_.clear();
        head_ = 0;
    }

private:
    std::vector<T> items_;
    size_t head_ = 0;
    size_t capacity_;
};

/// Observers in the order they came. Removal during a delivery only marks the entry, so the
/// one being called stays alive; entries are dropped once no delivery runs.
template<class T>
class ObserverList {
public:
    uint64_t add(Observer<T> observer, uint64_t firstSequence)
    {
        entries_.push_back(Entry { ++lastId_, firstSequence, std::move(observer), false });
        return lastId_;
    }

    void remove(uint64_t id)
    {
        for (auto& entry : entries_) {
            if (entry.id == id && !entry.removed) {
                entry.removed = true;
                dirty_ = true;
                break;
            }
        }
        compactIfIdle();
    }

    void removeAll()
    {
        for (auto& entry : entries_)
            entry.removed = true;
        dirty_ = !entries_.empty();
        compactIfIdle();
    }

    bool isActive(uint64_t id) const
    {
        for (auto const& entry : entries_)
            if (entry.id == id)
                return !entry.removed;
        return false;
    }

    bool hasObservers() const
    {
        for (auto const& entry : entries_)
            if (!entry.removed)
                return true;
        return false;
    }

    /// Calls `action(node)` for each observer that was there before event `sequence`.
    template<class F>
    void forEach(uint64_t sequence, F const& action)
    {
        ++depth_;
        for (size_t i = 0; i < entries_.size(); ++i) {
            auto& entry = entries_[i];
            if (entry.removed || entry.firstSequence > sequence)
                continue;
            // The node stays alive: entries are not dropped while depth_ > 0.
            if (auto* node = entry.observer.node())
                action(*node);
        }
        --depth_;
        compactIfIdle();
    }

private:
    struct Entry {
        uint64_t id;
        uint64_t firstSequence;
        Observer<T> observer;
        bool removed;
    };

    void compactIfIdle()
    {
        if (depth_ > 0 || !dirty_)
            return;
        dirty_ = false;
        std::vector<Entry> dropped;
        std::vector<Entry> kept;
        kept.reserve(entries_.size());
        for (auto& entry : entries_)
            (entry.removed ? dropped : kept).push_back(std::move(entry));
        entries_ = std::move(kept);
        // `dropped` goes last: destroying an observer may run code that comes back here.
    }

    std::vector<Entry> entries_;
    uint64_t lastId_ = 0;
    int depth_ = 0;
    bool dirty_ = false;
};

/// Delivers events to its observers one event at a time: an event sent while one is being
/// delivered (an observer that sets what it observes) waits until every observer has the
/// current one, so all observers see all events in the same order.
template<class T>
class SubjectCore {
public:
    /// `replay`: values a new observer gets first. `replayAfterStop`: whether it still gets
    /// them once the stream has ended (a replay subject) or only the end (a behavior subject).
    SubjectCore(size_t replay, bool replayAfterStop)
        : buffer_(replay)
        , replayAfterStop_(replayAfterStop)
    {
    }

    /// Adds `observer` and replays to it. Gives 0 when the stream has ended (the observer got the end).
    uint64_t add(Observer<T> const& observer)
    {
        if (stopped_) {
            if (replayAfterStop_)
                replayTo(observer, 0);
            if (stopError_)
                observer.onError(stopError_);
            else
                observer.onCompleted();
            return 0;
        }
        auto id = observers_.add(observer, sequence_ + 1);
        replayTo(observer, id);
        return id;
    }

    void remove(uint64_t id) { observers_.remove(id); }
    bool hasObservers() const { return observers_.hasObservers(); }
    bool isStopped() const { return stopped_; }
    std::exception_ptr stopError() const { return stopError_; }
    ReplayBuffer<T>& buffer() { return buffer_; }
    ReplayBuffer<T> const& buffer() const { return buffer_; }

    void next(T const& value)
    {
        if (stopped_)
            return;
        buffer_.push(value);
        auto sequence = ++sequence_;
        if (delivering_) {
            pending_.push_back(Pending { sequence, value, nullptr });
            return;
        }
        Delivery delivery(*this);
        observers_.forEach(sequence, [&](ObserverNode<T>& observer) { observer.onNext(value); });
        drain();
    }

    void error(std::exception_ptr error) { stop(error ? error : makeError(localizedDescription(nullptr))); }
    void completed() { stop(nullptr); }

private:
    struct Pending {
        uint64_t sequence;
        std::optional<T> value;
        std::exception_ptr error; // null with no value: completion
    };

    struct Delivery {
        explicit Delivery(SubjectCore& core)
            : core(core)
        {
            core.delivering_ = true;
        }
        ~Delivery()
        {
            core.delivering_ = false;
            core.pending_.clear();
            core.pendingHead_ = 0;
        }
        SubjectCore& core;
    };

    void stop(std::exception_ptr error)
    {
        if (stopped_)
            return;
        stopped_ = true;
        stopError_ = error;
        auto sequence = ++sequence_;
        if (delivering_) {
            pending_.push_back(Pending { sequence, std::nullopt, error });
            return;
        }
        Delivery delivery(*this);
        deliverStop(sequence, error);
        drain();
    }

    void deliverStop(uint64_t sequence, std::exception_ptr const& error)
    {
        observers_.forEach(sequence, [&](ObserverNode<T>& observer) {
            if (error)
                observer.onError(error);
            else
                observer.onCompleted();
        });
        observers_.removeAll();
    }

    void drain()
    {
        while (pendingHead_ < pending_.size()) {
            Pending event = std::move(pending_[pendingHead_++]);
            if (event.value)
                observers_.forEach(event.sequence, [&](ObserverNode<T>& observer) { observer.onNext(*event.value); });
            else
                deliverStop(event.sequence, event.error);
        }
    }

    void replayTo(Observer<T> const& observer, uint64_t id)
    {
        if (buffer_.empty())
            return;
        auto values = buffer_.snapshot();
        bool outermost = !delivering_;
        std::optional<Delivery> delivery;
        if (outermost)
            delivery.emplace(*this);
        for (auto const& value : values) {
            if (id != 0 && !observers_.isActive(id))
                break;
            observer.onNext(value);
        }
        if (outermost)
            drain();
    }

    ObserverList<T> observers_;
    ReplayBuffer<T> buffer_;
    std::vector<Pending> pending_;
    size_t pendingHead_ = 0;
    uint64_t sequence_ = 0;
    std::exception_ptr stopError_;
    bool replayAfterStop_;
    bool stopped_ = false;
    bool delivering_ = false;
};

}
