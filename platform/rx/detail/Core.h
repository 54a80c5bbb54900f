// Core.h - subscriptions and the basic sources. Included by Observable.h only.
#pragma once

namespace rx {
namespace detail {

/// The observer a created source hands to its work: it stops at the first error or completion,
/// or at dispose(), and then disposes the work's own disposable. While a call is passing through
/// it, it keeps the downstream observer (and so the closures it holds) alive.
template<class T>
class Sink final : public ObserverNode<T>, public DisposableNode {
public:
    explicit Sink(Observer<T> downstream)
        : downstream_(std::move(downstream))
    {
    }

    // The work may end the stream before it has returned its disposable, as just does. disposed_
    // is then already true, and the late disposable is disposed here instead of being stored after
    // the clean-up has run.
    void setInner(Disposable inner)
    {
        if (disposed_)
            inner.dispose();
        else
            inner_ = std::move(inner);
    }

    void onNext(T const& value) override
    {
        if (stopped_)
            return;
        // Counts calls in progress, nested ones included, since the downstream may cause another
        // event or a dispose() from inside onNext.
        ++busy_;
        downstream_.onNext(value);
        leave();
    }
    void onError(std::exception_ptr error) override
    {
        if (stopped_)
            return;
        // Set before the call, so that events caused by the downstream's own reaction to the end
        // are dropped.
        stopped_ = true;
        ++busy_;
        downstream_.onError(std::move(error));
        leave();
        dispose();
    }
    void onCompleted() override
    {
        if (stopped_)
            return;
        stopped_ = true;
        ++busy_;
        downstream_.onCompleted();
        leave();
        // Runs after the downstream has been told, so the work is released even when nobody
        // disposes the subscription.
        dispose();
    }
    void dispose() override
    {
        if (disposed_)
            return;
        // Both flags go up first: disposing the inner disposable may lead back here, and the
        // second call then returns at once.
        disposed_ = stopped_ = true;
        std::exchange(inner_, Disposable()).dispose();
        if (busy_ == 0)
            downstream_ = Observer<T>();
    }

private:
    void leave()
    {
        // If onCompleted arrives inside onNext, busy_ goes 1, 2, 1. dispose() then sees 1 and
        // keeps downstream_, and the outer onNext brings the count to 0 here and drops it.
        if (--busy_ == 0 && disposed_)
            downstream_ = Observer<T>();
    }

    Observer<T> downstream_;
    Disposable inner_;
    int busy_ = 0;
    // Bars further events, while disposed_ also means that the inner disposable has been let go.
    // disposed_ implies stopped_, but not the other way round while an end is being delivered.
    bool stopped_ = false;
    bool disposed_ = false;
};

/// The end of subscribe(onNext, onError, onCompleted, onDisposed); releases the closures when disposed.
template<class T>
class ClosureSink final : public ObserverNode<T>, public DisposableNode {
public:
    ClosureSink(std::function<void(T const&)> onNext, std::function<void(std::exception_ptr)> onError,
        std::function<void()> onCompleted, std::function<void()> onDisposed)
        : onNext_(std::move(onNext))
        , onError_(std::move(onError))
        , onCompleted_(std::move(onCompleted))
        , onDisposed_(std::move(onDisposed))
    {
    }

    void setUpstream(Disposable upstream)
    {
        // An upstream that ended during its own subscribe has already disposed this sink, so its
        // disposable comes too late to be stored.
        if (disposed_)
            upstream.dispose();
        else
            upstream_ = std::move(upstream);
    }

    void onNext(T const& value) override
    {
        // Each closure may be empty. Without onNext the values are skipped, but an error or
        // completion still closes the subscription.
        if (stopped_ || !onNext_)
            return;
        ++busy_;
        onNext_(value);
        leave();
    }
    void onError(std::exception_ptr error) override
    {
        if (stopped_)
            return;
        stopped_ = true;
        ++busy_;
        // Without a handler the error is dropped here, yet the subscription still ends and
        // onDisposed still runs.
        if (onError_)
            onError_(std::move(error));
        leave();
        dispose();
    }
    void onCompleted() override
    {
        if (stopped_)
            return;
        stopped_ = true;
        ++busy_;
        if (onCompleted_)
            onCompleted_();
        leave();
        dispose();
    }
    void dispose() override
    {
        if (disposed_)
            return;
        disposed_ = stopped_ = true;
        std::exchange(upstream_, Disposable()).dispose();
        // Taken out of the member so that it can run just once, and called last, when the upstream
        // is already disposed. It runs after an error or a completion too, since both go through
        // dispose().
        auto onDisposed = std::exchange(onDisposed_, nullptr);
        // A closure may dispose its own subscription. Clearing the std::function that is executing
        // would destroy its captures under it, so in that case leave() does the release.
        if (busy_ == 0)
            release();
        if (onDisposed)
            onDisposed();
    }

private:
    void leave()
    {
        if (--busy_ == 0 && disposed_)
            release();
    }
    // Drops the captures, which breaks cycles such as a closure that holds the Disposable of its
    // own subscription.
    void release()
    {
        onNext_ = nullptr;
        onError_ = nullptr;
        onCompleted_ = nullptr;
    }

    std::function<void(T const&)> onNext_;
    std::function<void(std::exception_ptr)> onError_;
    std::function<void()> onCompleted_;
    std::function<void()> onDisposed_;
    Disposable upstream_;
    int busy_ = 0;
    bool stopped_ = false;
    bool disposed_ = false;
};

/// An observer whose three reactions are closures of their own types (no std::function per event).
template<class T, class N, class E, class C>
class LambdaObserver final : public ObserverNode<T> {
public:
    LambdaObserver(N onNext, E onError, C onCompleted)
        : onNext_(std::move(onNext))
        , onError_(std::move(onError))
        , onCompleted_(std::move(onCompleted))
    {
    }
    // There is no check for a stopped stream here; operators built with create have the Sink in
    // front of their downstream observer for that.
    void onNext(T const& value) override { onNext_(value); }
    void onError(std::exception_ptr error) override { onError_(std::move(error)); }
    void onCompleted() override { onCompleted_(); }

private:
    N onNext_;
    E onError_;
    C onCompleted_;
};

// T is named by the caller, while N, E and C are deduced, as lambda types have no name to write.
template<class T, class N, class E, class C>
Observer<T> makeObserver(N onNext, E onError, C onCompleted)
{
    return Observer<T>(std::make_shared<LambdaObserver<T, N, E, C>>(std::move(onNext), std::move(onError), std::move(onCompleted)));
}

/// An observer of T that handles values with `onNext` and passes the end on to `downstream`.
template<class T, class U, class N>
Observer<T> forwardTo(Observer<U> const& downstream, N onNext)
{
    return makeObserver<T>(
        std::move(onNext),
        [downstream](std::exception_ptr error) { downstream.onError(std::move(error)); },
        [downstream] { downstream.onCompleted(); });
}

/// Sends `compute()` to `observer`, or the exception it throws as the error.
template<class U, class F>
void emitResult(Observer<U> const& observer, F&& compute)
{
    // The optional carries the result out of the try block, so that onNext runs outside it: an
    // exception thrown by the observer is not reported as a failure of compute(). It also spares U
    // a default constructor.
    std::optional<U> result;
    try {
        result.emplace(compute());
    } catch (...) {
        observer.onError(std::current_exception());
        return;
    }
    observer.onNext(*result);
}

/// Calls `compute()`; an exception goes to `observer` as the error and gives nothing.
template<class R, class U, class F>
std::optional<R> attempt(Observer<U> const& observer, F&& compute)
{
    // An empty result means the observer has already had the error, so the caller has nothing more
    // to send.
    try {
        return std::optional<R>(compute());
    } catch (...) {
        observer.onError(std::current_exception());
        return std::nullopt;
    }
}

template<class T>
class CreateSource final : public Source<T> {
public:
    explicit CreateSource(std::function<Disposable(Observer<T> const&)> subscribe)
        : subscribe_(std::move(subscribe))
    {
    }
    // Runs the stored function anew for each subscriber, each behind a Sink of its own.
    Disposable subscribe(Observer<T> const& observer) override
    {
        auto sink = std::make_shared<Sink<T>>(observer);
        Observer<T> entry(sink);
        Disposable inner;
        // An exception from the function becomes the stream's error, unless the stream has already
        // ended, in which case the Sink ignores it. inner stays empty then.
        try {
            inner = subscribe_(entry);
        } catch (...) {
            entry.onError(std::current_exception());
        }
        sink->setInner(std::move(inner));
        return Disposable(std::move(sink));
    }

private:
    std::function<Disposable(Observer<T> const&)> subscribe_;
};

}

template<class T>
template<class F>
Observable<T> Observable<T>::create(F subscribe)
{
    return Observable(std::make_shared<detail::CreateSource<T>>(std::move(subscribe)));
}

template<class T>
Observable<T> Observable<T>::just(T value)
{
    return create([value = std::move(value)](Observer<T> const& observer) {
        observer.onNext(value);
        observer.onCompleted();
        return Disposable();
    });
}

template<class T>
Observable<T> Observable<T>::from(std::vector<T> values)
{
    return create([values = std::move(values)](Observer<T> const& observer) {
        // The whole list goes out inside subscribe, before the caller holds a Disposable to stop
        // it with. An empty list goes straight to completion.
        for (auto const& value : values)
            observer.onNext(value);
        observer.onCompleted();
        return Disposable();
    });
}

template<class T>
Observable<T> Observable<T>::empty()
{
    return create([](Observer<T> const& observer) {
        observer.onCompleted();
        return Disposable();
    });
}

template<class T>
Observable<T> Observable<T>::never()
{
    return Observable();
}

template<class T>
Observable<T> Observable<T>::error(std::exception_ptr error)
{
    return create([error = std::move(error)](Observer<T> const& observer) {
        observer.onError(error);
        return Disposable();
    });
}

namespace detail {

template<class T>
Observable<T> deferred(std::function<Observable<T>()> factory)
{
    return Observable<T>::create([factory = std::move(factory)](Observer<T> const& observer) {
        // Runs at subscription, once per subscriber. If the factory throws, CreateSource catches
        // it and the subscriber gets it as the error.
        Observable<T> source = factory();
        return source.subscribe(observer);
    });
}

}

template<class T>
template<class F>
Observable<T> Observable<T>::deferred(F factory)
{
    return detail::deferred<T>(std::function<Observable<T>()>(std::move(factory)));
}

template<class T>
Disposable Observable<T>::subscribe(Observer<T> const& observer) const
{
    // A missing source_ acts as a stream that sends nothing and does not end, which is what
    // never() is built on.
    return source_ ? source_->subscribe(observer) : Disposable();
}

template<class T>
Disposable Observable<T>::subscribe(std::function<void(T const&)> onNext, std::function<void(std::exception_ptr)> onError,
    std::function<void()> onCompleted, std::function<void()> onDisposed) const
{
    auto sink = std::make_shared<detail::ClosureSink<T>>(std::move(onNext), std::move(onError), std::move(onCompleted),
        std::move(onDisposed));
    // Without a source the sink is still returned, so disposing it runs onDisposed.
    if (source_)
        sink->setUpstream(source_->subscribe(Observer<T>(sink)));
    return Disposable(std::move(sink));
}

template<class T>
template<detail::ObserverLike Target>
Disposable Observable<T>::bind(Target const& target) const
{
    auto observer = target.asObserver();
    using Into = typename std::decay_t<decltype(observer)>::Element;
    if constexpr (std::is_same_v<Into, T>) {
        return subscribe(observer);
    } else {
        // For a target of another type each value is converted by Into(value), for example an int
        // into a std::optional<int>. The closures hold the observer, not the target it came from.
        return subscribe([observer](T const& value) { observer.onNext(Into(value)); },
            [observer](std::exception_ptr error) { observer.onError(std::move(error)); },
            [observer] { observer.onCompleted(); });
    }
}

template<class T>
Disposable Observable<T>::bind(std::function<void(T const&)> onNext) const
{
    return subscribe(std::move(onNext));
}

template<class T>
template<detail::ObserverLike Target>
Disposable Observable<T>::drive(Target const& target) const
{
    return bind(target);
}

template<class T>
Disposable Observable<T>::drive(std::function<void(T const&)> onNext, std::function<void()> onCompleted,
    std::function<void()> onDisposed) const
{
    // Passes no error closure: an error ends the subscription quietly, running onDisposed but not
    // onCompleted.
    return subscribe(std::move(onNext), {}, std::move(onCompleted), std::move(onDisposed));
}

}
