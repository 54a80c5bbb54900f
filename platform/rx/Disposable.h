// Disposable.h - the end of a subscription, alone or in groups.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>

namespace rx {

class DisposeBag;

namespace detail {

/// Something that can be ended; ending it twice is harmless.
class DisposableNode {
public:
    virtual ~DisposableNode();
    virtual void dispose() = 0;
};

class CompositeNode;
class SerialNode;

}

/// Ends a subscription or releases a resource. A handle: copies end the same thing.
/// A default-constructed one ends nothing.
class Disposable {
public:
    Disposable() = default;
    explicit Disposable(std::shared_ptr<detail::DisposableNode> node)
        : node_(std::move(node))
    {
    }

    /// Runs `action` on the first dispose() only.
    static Disposable create(std::function<void()> action);

    void dispose() const
    {
        if (node_)
            node_->dispose();
    }
    /// Hands the subscription to `bag`, which ends it when the bag goes.
    void disposed(DisposeBag& bag) const;

protected:
    std::shared_ptr<detail::DisposableNode> node_;
};

/// Disposables ended together. What joins after the group was disposed is disposed at once.
class CompositeDisposable : public Disposable {
public:
    using Key = uint64_t;

    CompositeDisposable();
    CompositeDisposable(std::initializer_list<Disposable> disposables);

    /// Adds `disposable`; gives its key for remove(), or nothing when the group is already disposed.
    std::optional<Key> insert(Disposable disposable) const;
    /// Disposes and forgets one member.
    void remove(Key key) const;
    bool isDisposed() const;
    size_t count() const;

private:
    detail::CompositeNode& node() const;
};

/// Holds one disposable at a time: setting another disposes the previous one.
/// Once disposed, whatever is set is disposed at once.
class SerialDisposable : public Disposable {
public:
    SerialDisposable();

    void setDisposable(Disposable disposable) const;
    Disposable disposable() const;
    bool isDisposed() const;

private:
    detail::SerialNode& node() const;
};

}
