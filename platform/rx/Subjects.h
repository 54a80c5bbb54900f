// Subjects.h - streams that code pushes values into: subjects and relays.
// All are handles (copies share one subject) and are themselves observables.
#pragma once

#include "platform/rx/Observable.h"
#include "platform/rx/detail/SubjectCore.h"

namespace rx {

namespace detail {

template<class T>
class SubjectState final : public Source<T>, public ObserverNode<T>, public std::enable_shared_from_this<SubjectState<T>> {
public:
    SubjectState(size_t replay, bool replayAfterStop)
        : core(replay, replayAfterStop)
    {
    }

    Disposable subscribe(Observer<T> const& observer) override
    {
        auto id = core.add(observer);
        if (id == 0)
            return Disposable();
        return Disposable(std::make_shared<RemoveObserver<SubjectState>>(this->weak_from_this(), id));
    }
    void removeObserver(uint64_t id) { core.remove(id); }

    void onNext(T const& value) override { core.next(value); }
    void onError(std::exception_ptr error) override { core.error(std::move(error)); }
    void onCompleted() override { core.completed(); }

    SubjectCore<T> core;
};

/// A relay's observer side: values only, the end is ignored.
template<class T>
class RelayObserver final : public ObserverNode<T> {
public:
    explicit RelayObserver(std::shared_ptr<SubjectState<T>> state)
        : state_(std::move(state))
    {
    }
    void onNext(T const& value) override { state_->onNext(value); }
    void onError(std::exception_ptr) override { }
    void onCompleted() override { }

private:
    std::shared_ptr<SubjectState<T>> state_;
};

/// What all subjects share: an observable over a SubjectState, and the observer side.
template<class T>
class SubjectBase : public Observable<T> {
public:
    Observable<T> asObservable() const { return Observable<T>(state_); }
    bool hasObservers() const { return state_->core.hasObservers(); }

protected:
    explicit SubjectBase(std::shared_ptr<SubjectState<T>> state)
        : Observable<T>(state)
        , state_(std::move(state))
    {
    }
    // A copy keeps the state alive while it delivers, even if an observer drops the last handle.
    void send(T const& value) const { std::shared_ptr<SubjectState<T>>(state_)->onNext(value); }
    void sendError(std::exception_ptr error) const { std::shared_ptr<SubjectState<T>>(state_)->onError(std::move(error)); }
    void sendCompleted() const { std::shared_ptr<SubjectState<T>>(state_)->onCompleted(); }

    std::shared_ptr<SubjectState<T>> state_;
};

}

/// Sends what it is given to the observers of the moment.
template<class T>
class PublishSubject : public detail::SubjectBase<T> {
public:
    PublishSubject()
        : detail::SubjectBase<T>(std::make_shared<detail::SubjectState<T>>(0, false))
    {
    }

    void onNext(T const& value) const { this->send(value); }
    void onError(std::exception_ptr error) const { this->sendError(std::move(error)); }
    void onCompleted() const { this->sendCompleted(); }
    Observer<T> asObserver() const { return Observer<T>(this->state_); }
};

/// Has a value at all times; a new observer gets it first. After an error or completion a new
/// observer gets only that end.
template<class T>
class BehaviorSubject : public detail::SubjectBase<T> {
public:
    explicit BehaviorSubject(T value)
        : detail::SubjectBase<T>(std::make_shared<detail::SubjectState<T>>(1, false))
    {
        this->state_->core.buffer().push(value);
    }

    /// The current value; rethrows the error the subject ended with.
    T value() const
    {
        if (auto error = this->state_->core.stopError())
            std::rethrow_exception(error);
        return this->state_->core.buffer().last();
    }
    void onNext(T const& value) const { this->send(value); }
    void onError(std::exception_ptr error) const { this->sendError(std::move(error)); }
    void onCompleted() const { this->sendCompleted(); }
    Observer<T> asObserver() const { return Observer<T>(this->state_); }
};

/// A new observer gets the last `bufferSize` values first, even after the end.
template<class T>
class ReplaySubject : public detail::SubjectBase<T> {
public:
    explicit ReplaySubject(size_t bufferSize)
        : detail::SubjectBase<T>(std::make_shared<detail::SubjectState<T>>(bufferSize, true))
    {
    }
    static ReplaySubject create(size_t bufferSize) { return ReplaySubject(bufferSize); }
    static ReplaySubject createUnbounded() { return ReplaySubject(static_cast<size_t>(-1)); }

    void onNext(T const& value) const { this->send(value); }
    void onError(std::exception_ptr error) const { this->sendError(std::move(error)); }
    void onCompleted() const { this->sendCompleted(); }
    Observer<T> asObserver() const { return Observer<T>(this->state_); }
};

/// A behavior subject that never ends: a current value, and every value set, an equal one included.
template<class T>
class BehaviorRelay : public detail::SubjectBase<T> {
public:
    explicit BehaviorRelay(T value)
        : detail::SubjectBase<T>(std::make_shared<detail::SubjectState<T>>(1, false))
    {
        this->state_->core.buffer().push(value);
    }

    T value() const { return this->state_->core.buffer().last(); }
    void accept(T const& value) const { this->send(value); }
    void setValue(T const& value) const { this->send(value); }
    /// An observer that sets the relay; errors and completion are ignored.
    Observer<T> asObserver() const { return Observer<T>(std::make_shared<detail::RelayObserver<T>>(this->state_)); }
};

/// A publish subject that never ends.
template<class T>
class PublishRelay : public detail::SubjectBase<T> {
public:
    PublishRelay()
        : detail::SubjectBase<T>(std::make_shared<detail::SubjectState<T>>(0, false))
    {
    }

    void accept(T const& value) const { this->send(value); }
    Observer<T> asObserver() const { return Observer<T>(std::make_shared<detail::RelayObserver<T>>(this->state_)); }
};

/// The older form of BehaviorRelay: completes its observers once the last copy of it is gone.
template<class T>
class Variable : public detail::SubjectBase<T> {
public:
    explicit Variable(T value)
        : detail::SubjectBase<T>(std::make_shared<detail::SubjectState<T>>(1, false))
        , lifetime_(std::make_shared<Lifetime>(this->state_))
    {
        this->state_->core.buffer().push(value);
    }

    T value() const { return this->state_->core.buffer().last(); }
    void setValue(T const& value) const { this->send(value); }
    void accept(T const& value) const { this->send(value); }
    Observer<T> asObserver() const { return Observer<T>(std::make_shared<detail::RelayObserver<T>>(this->state_)); }

private:
    struct Lifetime {
        explicit Lifetime(std::shared_ptr<detail::SubjectState<T>> state)
            : state(std::move(state))
        {
        }
        ~Lifetime() { state->onCompleted(); }
        std::shared_ptr<detail::SubjectState<T>> state;
    };
    std::shared_ptr<Lifetime> lifetime_;
};

}

// The subjects of the common element types, compiled once like their observables (Observable.h).
#define PW_RX_SUBJECT_TYPE(EXTERN, T)                          \
    EXTERN template class rx::detail::ReplayBuffer<T>;         \
    EXTERN template class rx::detail::ObserverList<T>;         \
    EXTERN template class rx::detail::SubjectCore<T>;          \
    EXTERN template class rx::detail::SubjectState<T>;         \
    EXTERN template class rx::detail::RelayObserver<T>;        \
    EXTERN template class rx::detail::SubjectBase<T>;          \
    EXTERN template class rx::PublishSubject<T>;               \
    EXTERN template class rx::BehaviorSubject<T>;              \
    EXTERN template class rx::BehaviorRelay<T>;                \
    EXTERN template class rx::PublishRelay<T>;                 \
    EXTERN template class rx::Variable<T>;

PW_RX_SUBJECT_TYPE(extern, bool)
PW_RX_SUBJECT_TYPE(extern, int)
PW_RX_SUBJECT_TYPE(extern, std::string)
PW_RX_SUBJECT_TYPE(extern, rx::Unit)
