// Observer.h - what receives a stream's events.
#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace rx {

namespace detail {

/// The receiving end of a subscription.
template<class T>
class ObserverNode {
public:
    virtual ~ObserverNode() = default;
    // The reference is good only for the call: a timer passes a temporary counter value, so a
    // receiver that keeps the value must copy it.
    virtual void onNext(T const& value) = 0;
    virtual void onError(std::exception_ptr error) = 0;
    virtual void onCompleted() = 0;
};

// Adapts closures to the node interface. It keeps no record of having ended, so the order of
// events, and silence after the end, are up to the sender.
template<class T>
class FunctionObserver final : public ObserverNode<T> {
public:
    FunctionObserver(std::function<void(T const&)> onNext, std::function<void(std::exception_ptr)> onError,
        std::function<void()> onCompleted)
        : onNext_(std::move(onNext))
        , onError_(std::move(onError))
        , onCompleted_(std::move(onCompleted))
    {
    }
    void onNext(T const& value) override
    {
        // Calling an empty std::function throws std::bad_function_call, so a missing closure is
        // skipped.
        if (onNext_)
            onNext_(value);
    }
    void onError(std::exception_ptr error) override
    {
        // Without an error closure the error is dropped here silently.
        if (onError_)
            onError_(std::move(error));
    }
    void onCompleted() override
    {
        if (onCompleted_)
            onCompleted_();
    }

private:
    std::function<void(T const&)> onNext_;
    std::function<void(std::exception_ptr)> onError_;
    std::function<void()> onCompleted_;
};

}

/// Receives values, then at most one error or completion. A handle: copies share one receiver.
/// A default-constructed observer ignores everything.
template<class T>
class Observer {
public:
    using Element = T;

    Observer() = default;
    // Shares ownership of an existing node; a subject's asObserver() passes its state this way, so
    // the observer keeps that state alive.
    explicit Observer(std::shared_ptr<detail::ObserverNode<T>> node)
        : node_(std::move(node))
    {
    }
    /// An observer made of closures; any of them may be empty.
    explicit Observer(std::function<void(T const&)> onNext, std::function<void(std::exception_ptr)> onError = {},
        std::function<void()> onCompleted = {})
        : node_(std::make_shared<detail::FunctionObserver<T>>(std::move(onNext), std::move(onError), std::move(onCompleted)))
    {
    }

    // Const covers the handle, not the receiver, so a lambda that captured an observer by value
    // can send without being mutable.
    void onNext(T const& value) const
    {
        if (node_)
            node_->onNext(value);
    }
    void onError(std::exception_ptr error) const
    {
        if (node_)
            node_->onError(std::move(error));
    }
    void onCompleted() const
    {
        if (node_)
            node_->onCompleted();
    }

    // Satisfies ObserverLike, so bind and drive accept a plain observer as they do a subject.
    Observer const& asObserver() const { return *this; }
    // Borrowed: null for a default-constructed observer, otherwise valid only while some handle
    // owns the node.
    detail::ObserverNode<T>* node() const { return node_.get(); }

private:
    std::shared_ptr<detail::ObserverNode<T>> node_;
};

}
