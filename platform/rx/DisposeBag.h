// DisposeBag.h - ends its subscriptions when it goes.
#pragma once

#include "platform/rx/Disposable.h"

#include <vector>

namespace rx {

/// Keeps subscriptions and disposes them, in the order they came, when destroyed.
/// Assigning a fresh bag disposes what the old one held (a screen's reset).
class DisposeBag {
public:
    DisposeBag();
    ~DisposeBag();
    DisposeBag(DisposeBag&& other) noexcept;
    DisposeBag& operator=(DisposeBag&& other) noexcept;
    DisposeBag(DisposeBag const&) = delete;
    DisposeBag& operator=(DisposeBag const&) = delete;

    /// Keeps `disposable`; while the bag is emptying, disposes it at once instead.
    void insert(Disposable disposable);

private:
    void disposeAll();

    std::vector<Disposable> disposables_;
    bool disposing_ = false;
};

}
