/*
 * Ends held subscriptions through disposeAll, which both the destructor and move assignment call.
 * While its loop runs, insert disposes newcomers directly instead of storing them in the vector
 * just emptied.
 */
#include "platform/rx/DisposeBag.h"

#include <utility>

namespace rx {

DisposeBag::DisposeBag() = default;

DisposeBag::~DisposeBag() { disposeAll(); }

// The exchange leaves the source empty, so its destructor won't end the subscriptions that moved
// here.
DisposeBag::DisposeBag(DisposeBag&& other) noexcept
    : disposables_(std::exchange(other.disposables_, {}))
{
}

DisposeBag& DisposeBag::operator=(DisposeBag&& other) noexcept
{
    if (this != &other) {
        disposeAll();
        disposables_ = std::exchange(other.disposables_, {});
    }
    return *this;
}

void DisposeBag::insert(Disposable disposable)
{
    if (disposing_) {
        disposable.dispose();
        return;
    }
    disposables_.push_back(std::move(disposable));
}

void DisposeBag::disposeAll()
{
    disposing_ = true;
    // Moved out first: a subscription's end may run code that touches this bag.
    auto disposables = std::exchange(disposables_, {});
    for (auto& disposable : disposables)
        disposable.dispose();
    disposing_ = false;
}

}
