// Outlet.h - a view member that a scene or a nib connects, checked once the layout has run.
#pragma once

#include "platform/ui/Forward.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace ui {

/// Thrown when a scene or a nib finished its layout without connecting a required outlet: a
/// programming error in the layout, which the test that builds every scene turns into a failure.
class OutletError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

/// The part of an outlet that does not depend on the view's class: its name, whether the
/// scene must connect it, and the registration with its owner. An outlet lives inside its
/// owner (a controller or a view), so it is neither copied nor moved.
class OutletBase {
public:
    enum class Kind { Required, Optional };

    OutletBase(View* owner, char const* name, Kind kind);
    OutletBase(ViewController* owner, char const* name, Kind kind);
    ~OutletBase();
    OutletBase(OutletBase const&) = delete;
    OutletBase& operator=(OutletBase const&) = delete;

    char const* name() const { return name_; }
    bool isRequired() const { return kind_ == Kind::Required; }
    bool isConnected() const { return connected_ != nullptr; }

protected:
    void* connected_ = nullptr; // not owning: the view tree owns the view

private:
    void const* owner_;
    char const* name_;
    Kind kind_;
};

/// A connected view, used like a plain pointer (`->`, `*`, `get()`, tests for null, assignment
/// from a pointer). The owner passes itself and the outlet's name:
///
/// ```
/// ui::Outlet<ui::Label> holdingModeLabel { this, "holdingModeLabel" };
/// ```
///
/// Once the owner's layout has run, every required outlet must be connected, or loading fails
/// with an OutletError naming the class and the outlet. A class shared by scenes that do not
/// all have the view declares it as an OptionalOutlet instead.
template<class T>
class Outlet : public OutletBase {
public:
    template<class Owner>
    Outlet(Owner* owner, char const* name, Kind kind = Kind::Required)
        : OutletBase(owner, name, kind)
    {
    }

    Outlet& operator=(T* view)
    {
        connected_ = view;
        return *this;
    }
    Outlet& operator=(Outlet const& other) { return *this = other.get(); }

    T* get() const { return static_cast<T*>(connected_); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    operator T*() const { return get(); }
};

/// An outlet that some scenes leave unconnected; its users test it for null.
template<class T>
class OptionalOutlet : public Outlet<T> {
public:
    template<class Owner>
    OptionalOutlet(Owner* owner, char const* name)
        : Outlet<T>(owner, name, OutletBase::Kind::Optional)
    {
    }
    using Outlet<T>::operator=;
    OptionalOutlet& operator=(OptionalOutlet const& other)
    {
        Outlet<T>::operator=(other);
        return *this;
    }
};

/// The names of the required outlets of `owner` that are not connected.
std::vector<std::string> missingOutlets(View const& owner);
std::vector<std::string> missingOutlets(ViewController const& owner);
/// Throws an OutletError naming the class of `owner` and its unconnected required outlets.
void checkOutlets(View const& owner);
void checkOutlets(ViewController const& owner);

}
