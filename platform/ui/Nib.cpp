/*
 * Keeps a table of view factories by name and builds a new view from an entry on each load.
 */
#include "platform/ui/Nib.h"

#include "platform/ui/View.h"

#include <map>

namespace ui {

namespace {

struct Entry {
    std::function<std::shared_ptr<View>()> make;
    std::function<void(View&, SceneBuilder&)> layout;
};

std::map<std::string, Entry>& table()
{
    // Built on first use, so registrations from static initializers of other files find it ready.
    static std::map<std::string, Entry> entries;
    return entries;
}

}

void Nib::add(std::string name, std::function<std::shared_ptr<View>()> make, std::function<void(View&, SceneBuilder&)> layout)
{
    // A repeated name replaces the earlier entry.
    table()[std::move(name)] = { std::move(make), std::move(layout) };
}

std::shared_ptr<View> Nib::loadView(std::string const& name)
{
    auto it = table().find(name);
    if (it == table().end())
        return nullptr;
    auto view = it->second.make();
    SceneBuilder builder(*view, nullptr);
    // The layout is optional, and calling an empty std::function would throw.
    if (it->second.layout)
        it->second.layout(*view, builder);
    builder.finish();
    view->awakeFromNib();
    return view;
}

bool Nib::contains(std::string const& name) { return table().contains(name); }

std::vector<std::string> Nib::names()
{
    std::vector<std::string> result;
    // The map is ordered, so the names come out sorted.
    for (auto const& [name, entry] : table())
        result.push_back(name);
    return result;
}

void Nib::remove(std::string const& name) { table().erase(name); }

}
