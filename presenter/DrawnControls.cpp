/*
 * Flattens one drawing of the screen into rectangles, each with the control a press there would
 * reach. The constructor sends the view of each layer, then the keyboard's views, through add(),
 * which recurses into children and narrows the clip on the way. Areas are appended parent before
 * child and layer after layer, and controlAt() relies on that order. Names inside a row come from
 * its place and words, so two drawings can be compared by name.
 */
#include "presenter/DrawnControls.h"

#include "platform/json/Dict.h"

#include <algorithm>
#include <functional>
#include <map>

namespace presenter {

namespace {

// The words a row shows: a reused cell that shows another row's words is another row.
void collectWords(Dict const& view, std::string& words)
{
    for (char const* key : { "text", "title" }) {
        // The separator keeps "ab" then "c" apart from "a" then "bc", which would otherwise give
        // the same words.
        if (auto text = dict::string(view, key))
            words.append(*text).push_back('\x1f');
    }
    if (auto const* children = dict::member(view, "children"); children && children->is_array()) {
        for (auto const& child : *children)
            collectWords(child, words);
    }
}

// The cells of a shown list by id, each with its place: "<list>#<section>:<row>", the list
// named as its control is.
std::map<std::string, std::string> cellPlaces(Dict const& view, std::string const& list)
{
    std::map<std::string, std::string> places;
    for (auto [listKey, indexKey] : { std::pair { "rows", "row" }, std::pair { "items", "item" } }) {
        auto const* entries = dict::member(view, listKey);
        if (!entries || !entries->is_array())
            continue;
        for (auto const& entry : *entries) {
            auto cell = dict::string(entry, "cell");
            if (!cell)
                continue;
            places[*cell] = list + "#" + std::to_string(dict::integer(entry, "section").value_or(0)) + ":"
                + std::to_string(dict::integer(entry, indexKey).value_or(0));
        }
    }
    return places;
}

}

DrawnControls::DrawnControls(Dict const& screen)
{
    auto size = dict::object(screen, "screen");
    Area whole { 0, 0, dict::number(size, "width").value_or(0), dict::number(size, "height").value_or(0), {} };
    if (auto const* layers = dict::member(screen, "layers"); layers && layers->is_array()) {
        for (auto const& layer : *layers) {
            if (auto const* view = dict::member(layer, "view"))
                add(*view, whole, {});
        }
    }
    // The keyboard's place is drawn over every layer.
    if (auto const* keyboard = dict::member(screen, "keyboard")) {
        for (char const* part : { "inputView", "accessoryView" }) {
            if (auto const* view = dict::member(*keyboard, part))
                add(*view, whole, {});
        }
    }
}

void DrawnControls::add(Dict const& view, Area clip, std::string const& name)
{
    auto const* frame = dict::member(view, "frame");
    // Without a frame of four numbers the view is skipped together with all its children.
    if (!frame || !frame->is_array() || frame->size() != 4 || !std::all_of(frame->begin(), frame->end(), [](Dict const& n) { return n.is_number(); }))
        return;
    double x = (*frame)[0].get<double>();
    double y = (*frame)[1].get<double>();
    // Frames are not offset by the parent's, so clipping is a plain intersection: a view at y 80,
    // 50 high, under a clip ending at 100 covers 80 to 100.
    Area area { std::max(clip.left, x), std::max(clip.top, y), std::min(clip.right, x + (*frame)[2].get<double>()),
        std::min(clip.bottom, y + (*frame)[3].get<double>()), {} };
    std::string id = dict::string(view, "id").value_or("");
    std::string const& self = name.empty() ? id : name;
    bool touchable = dict::boolean(view, "touchable").value_or(false);
    // A disabled control takes the press and does nothing with it.
    bool swallows = !touchable && dict::boolean(view, "enabled") == false;
    if ((touchable || swallows) && area.left < area.right && area.top < area.bottom) {
        area.control = { self, id, !name.empty() };
        areas_.push_back(area);
    }
    auto const* children = dict::member(view, "children");
    if (!children || !children->is_array())
        return;
    // A view that does not clip hands on the clip it was given, so its children can take presses
    // outside its frame.
    Area inner = dict::boolean(view, "clips").value_or(false) || dict::member(view, "scroll") ? area : clip;
    inner.control = {};
    auto places = cellPlaces(view, self);
    std::size_t index = 0;
    for (auto const& child : *children) {
        auto place = places.find(dict::string(child, "id").value_or(""));
        if (place != places.end()) {
            std::string words;
            collectWords(child, words);
            // Row 4 of section 1 in "friends" becomes "friends#1:4|" and the hash of its words.
            // std::hash is only repeatable within one run, so such names must not be stored.
            add(child, inner, place->second + "|" + std::to_string(std::hash<std::string> {}(words)));
        } else {
            // Inside a row the child's index extends the name; outside, the empty name lets its id
            // stand.
            add(child, inner, name.empty() ? std::string() : name + "/" + std::to_string(index));
        }
        ++index;
    }
}

// Right and bottom edges are excluded: where two areas meet at x 100, a press at 100 reaches the
// right-hand one.
DrawnControl DrawnControls::controlAt(ScreenPoint point) const
{
    // The topmost drawn last.
    auto hit = std::find_if(areas_.rbegin(), areas_.rend(),
        [&](Area const& area) { return point.x >= area.left && point.x < area.right && point.y >= area.top && point.y < area.bottom; });
    return hit == areas_.rend() ? DrawnControl {} : hit->control;
}

}
