/*
 * Tracks which outlets belong to which view or controller and reports the required ones left
 * unconnected. Outlets enter themselves in a shared registry when constructed and leave it when
 * destroyed. A check looks up the owner's address, collects the missing names and throws an
 * OutletError that lists them.
 */
#include "platform/ui/Outlet.h"

#include "platform/ui/View.h"
#include "platform/ui/ViewController.h"

#include <algorithm>
#include <cstdlib>
#include <cxxabi.h>
#include <typeinfo>
#include <unordered_map>

namespace ui {

namespace {

// Each owner's outlets, in declaration order. Views and controllers live on the main thread,
// and an outlet removes itself before its owner's memory is freed, so an address is never
// found again for another object.
std::unordered_map<void const*, std::vector<OutletBase const*>>& outletRegistry()
{
    static std::unordered_map<void const*, std::vector<OutletBase const*>> outlets;
    return outlets;
}

// Registration and lookup both convert from the same base class pointer, so the address matches
// even where that base is not at the start of the derived object.
void const* keyOf(View const* owner) { return owner; }
void const* keyOf(ViewController const* owner) { return owner; }

std::vector<std::string> missingOf(void const* key)
{
    std::vector<std::string> missing;
    auto it = outletRegistry().find(key);
    // An owner without outlets has no entry and so nothing missing.
    if (it == outletRegistry().end())
        return missing;
    for (auto const* outlet : it->second) {
        if (outlet->isRequired() && !outlet->isConnected())
            missing.emplace_back(outlet->name());
    }
    return missing;
}

std::string className(std::type_info const& type)
{
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : type.name();
    // __cxa_demangle allocates its result with malloc, so it is freed here after the copy; free
    // accepts the null left by a failure, when the raw type name is used.
    std::free(demangled);
    return name;
}

void check(std::vector<std::string> const& missing, std::type_info const& type)
{
    if (missing.empty())
        return;
    std::string message = className(type) + ": outlet";
    message += missing.size() == 1 ? " " : "s ";
    // Two missing outlets a and b in a class V give "V: outlets a, b are not connected".
    for (size_t index = 0; index < missing.size(); ++index)
        message += (index ? ", " : "") + missing[index];
    message += missing.size() == 1 ? " is not connected" : " are not connected";
    throw OutletError(message);
}

}

OutletBase::OutletBase(View* owner, char const* name, Kind kind)
    : owner_(keyOf(owner))
    , name_(name)
    , kind_(kind)
{
    outletRegistry()[owner_].push_back(this);
}

OutletBase::OutletBase(ViewController* owner, char const* name, Kind kind)
    : owner_(keyOf(owner))
    , name_(name)
    , kind_(kind)
{
    outletRegistry()[owner_].push_back(this);
}

OutletBase::~OutletBase()
{
    auto it = outletRegistry().find(owner_);
    if (it == outletRegistry().end())
        return;
    std::erase(it->second, this);
    // Dropping the empty list keeps the registry limited to owners that still have outlets.
    if (it->second.empty())
        outletRegistry().erase(it);
}

std::vector<std::string> missingOutlets(View const& owner) { return missingOf(keyOf(&owner)); }
std::vector<std::string> missingOutlets(ViewController const& owner) { return missingOf(keyOf(&owner)); }

// typeid on a reference to a polymorphic object names its dynamic class, so the message shows the
// subclass. Inside a base constructor it would still name the base.
void checkOutlets(View const& owner) { check(missingOutlets(owner), typeid(owner)); }
void checkOutlets(ViewController const& owner) { check(missingOutlets(owner), typeid(owner)); }

}
