/*
 * Implements the nodes behind the disposable handles: a single action, a keyed group and a
 * replaceable slot. The handles forward to their node, so the state lives there and not in the
 * handle. Each node updates its own state before it runs foreign code, because ending a member may
 * call back into the same node.
 */
#include "platform/rx/Disposable.h"

#include "platform/rx/DisposeBag.h"

#include <utility>
#include <vector>

namespace rx {

namespace detail {

DisposableNode::~DisposableNode() = default;

namespace {

class ActionNode final : public DisposableNode {
public:
    explicit ActionNode(std::function<void()> action)
        : action_(std::move(action))
    {
    }
    void dispose() override
    {
        // Taken out first: the action may dispose this node again.
        if (auto action = std::exchange(action_, nullptr))
            action();
    }

private:
    std::function<void()> action_;
};

}

// A group of members under increasing keys. Once disposed it stays so, and later arrivals are
// ended at once instead of being stored.
class CompositeNode final : public DisposableNode {
public:
    void dispose() override
    {
        if (disposed_)
            return;
        // Set before the members end, so that one inserted by a running member is disposed right
        // away rather than left behind in the emptied list.
        disposed_ = true;
        // Moved out first: members may add to or remove from this group while they end.
        auto members = std::move(members_);
        members_.clear();
        for (auto& [key, member] : members)
            member.dispose();
    }

    std::optional<CompositeDisposable::Key> insert(Disposable disposable)
    {
        if (disposed_) {
            disposable.dispose();
            // No key is given, since there is nothing left to remove.
            return std::nullopt;
        }
        auto key = nextKey_++;
        members_.emplace_back(key, std::move(disposable));
        return key;
    }

    // Ends the member as well as taking it out. An unknown key, or one whose group has already
    // been disposed, is ignored.
    void remove(CompositeDisposable::Key key)
    {
        for (auto it = members_.begin(); it != members_.end(); ++it) {
            if (it->first == key) {
                // Taken out and erased before it ends: its dispose may change the vector, which
                // would invalidate `it`.
                Disposable member = std::move(it->second);
                members_.erase(it);
                member.dispose();
                return;
            }
        }
    }

    bool disposed_ = false;
    CompositeDisposable::Key nextKey_ = 1;
    std::vector<std::pair<CompositeDisposable::Key, Disposable>> members_;
};

// Holds one disposable at a time; a new one ends its predecessor, and after disposal each new one
// is ended on arrival.
class SerialNode final : public DisposableNode {
public:
    void dispose() override
    {
        if (disposed_)
            return;
        disposed_ = true;
        std::exchange(current_, Disposable()).dispose();
    }

    void set(Disposable disposable)
    {
        if (disposed_) {
            disposable.dispose();
            return;
        }
        // The new value is in place before the old one ends, so code run by the old one's dispose
        // already sees its successor.
        std::exchange(current_, std::move(disposable)).dispose();
    }

    bool disposed_ = false;
    Disposable current_;
};

}

Disposable Disposable::create(std::function<void()> action)
{
    return Disposable(std::make_shared<detail::ActionNode>(std::move(action)));
}

void Disposable::disposed(DisposeBag& bag) const { bag.insert(*this); }

CompositeDisposable::CompositeDisposable()
    : Disposable(std::make_shared<detail::CompositeNode>())
{
}

CompositeDisposable::CompositeDisposable(std::initializer_list<Disposable> disposables)
    : CompositeDisposable()
{
    for (auto const& disposable : disposables)
        node().insert(disposable);
}

// The cast holds because the constructors here create exactly this node type; the same goes for
// the serial handle below.
detail::CompositeNode& CompositeDisposable::node() const { return static_cast<detail::CompositeNode&>(*node_); }

std::optional<CompositeDisposable::Key> CompositeDisposable::insert(Disposable disposable) const
{
    return node().insert(std::move(disposable));
}

void CompositeDisposable::remove(Key key) const { node().remove(key); }

bool CompositeDisposable::isDisposed() const { return node().disposed_; }

size_t CompositeDisposable::count() const { return node().members_.size(); }

SerialDisposable::SerialDisposable()
    : Disposable(std::make_shared<detail::SerialNode>())
{
}

detail::SerialNode& SerialDisposable::node() const { return static_cast<detail::SerialNode&>(*node_); }

void SerialDisposable::setDisposable(Disposable disposable) const { node().set(std::move(disposable)); }

Disposable SerialDisposable::disposable() const { return node().current_; }

bool SerialDisposable::isDisposed() const { return node().disposed_; }

}
