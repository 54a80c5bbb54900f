#include "app/CustomViews/FormRows.h"

#include "app/CustomViews/CustomTextField.h"
#include "app/Helper/Extension/BlankText.h"
#include "platform/ui/CollectionView.h"
#include "platform/ui/CollectionViewCell.h"
#include "platform/ui/Control.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/StackView.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TableViewCell.h"
#include "platform/ui/TextView.h"
#include "platform/ui/VisibilityObserver.h"
#include "platform/ui/Window.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <unordered_map>
#include <vector>

namespace plenwick::FormRows {

namespace {

// Where the rule last put a view, and by how much it had moved it then; a view found elsewhere
// was moved by someone else and is taken where it is.
struct Placement {
    double at = 0;
    double shift = 0;
};

using Placements = std::unordered_map<ui::View const*, Placement>;

// Rows by their top; scroll views by their content's height.
Placements& placements()
{
    static Placements table;
    return table;
}

Placements& contents()
{
    static Placements table;
    return table;
}

bool same(double a, double b) { return std::abs(a - b) < 0.01; }

// Views the rule made taller to hold their lines: the height it gave them, and the height they
// had before. A view sized by anyone else since is taken at its height.
struct Growth {
    double height = 0;
    double base = 0;
};

std::unordered_map<ui::View const*, Growth>& growths()
{
    static std::unordered_map<ui::View const*, Growth> table;
    return table;
}

double grownBy(ui::View const& view)
{
    auto found = growths().find(&view);
    if (found == growths().end() || !same(found->second.height, view.frame().height()))
        return 0;
    return found->second.height - found->second.base;
}

// The labels that take turns with a field's warning in its room, and that field.
struct RoomSharer {
    std::weak_ptr<ui::View> field;
    std::weak_ptr<ui::View> words;
};

std::unordered_map<ui::View const*, RoomSharer>& warningRoomSharers()
{
    static std::unordered_map<ui::View const*, RoomSharer> table;
    return table;
}

// Whether `row` lies in the warning room of `field`, which then does not push it.
bool sharesWarningRoomOf(ui::View const& row, ui::View const& field)
{
    auto found = warningRoomSharers().find(&row);
    return found != warningRoomSharers().end() && found->second.field.lock().get() == &field;
}

// While the field's warning shows, the words that share its room give way to it, whoever set
// either text.
void takeTurns(CustomTextField& field)
{
    auto const& warning = *field.warningLabel;
    bool warns = warning.superview() == &field && !warning.isHidden() && !isBlank(warning.text().value_or(""));
    for (auto const& [key, sharer] : warningRoomSharers()) {
        auto words = sharer.words.lock();
        if (words && sharer.field.lock().get() == &field)
            words->setAlpha(warns ? 0 : 1);
    }
}

void remember(Placements& table, ui::View& view, Placement placement)
{
    auto [entry, added] = table.try_emplace(&view, placement);
    if (!added) {
        entry->second = placement;
        return;
    }
    ui::View const* key = &view;
    view.addDeinitHandler([&table, key] { table.erase(key); });
}

// How far the rule has moved `view` down, while it stays where the rule put it.
double shiftOf(ui::View const& view, double current, Placements const& table = placements())
{
    auto found = table.find(&view);
    return found != table.end() && same(found->second.at, current) ? found->second.shift : 0;
}

bool isCell(ui::View const& view)
{
    return dynamic_cast<ui::TableViewCell const*>(&view) || dynamic_cast<ui::CollectionViewCell const*>(&view);
}

// Views that lay out or clip their own content, and a screen's root, which another screen may
// hold: what is inside them reaches nothing outside.
bool keepsItsContent(ui::View const& view)
{
    return dynamic_cast<ui::ScrollView const*>(&view) || isCell(view) || view.isRootOfController();
}

double reachBelow(ui::View const& view);
bool holdsAField(ui::View const& view);

// How far a container's warnings, and the rows they pushed, reach below its foot.
double overhang(ui::View const& container)
{
    double lowest = container.bounds().height();
    for (auto const& sub : container.subviews()) {
        if (sub->isHidden())
            continue;
        double below = reachBelow(*sub);
        auto frame = sub->frame();
        if (below > 0 || shiftOf(*sub, frame.minY()) > 0 || grownBy(*sub) > 0)
            lowest = std::max(lowest, frame.maxY() + below);
    }
    return lowest - container.bounds().height();
}

// How far a view's warnings reach below its frame.
double reachBelow(ui::View const& view)
{
    if (view.isHidden())
        return 0;
    if (auto const* field = dynamic_cast<CustomTextField const*>(&view)) {
        auto const& warning = *field->warningLabel;
        // A blank message (a rule's success is a single space) shows nothing.
        if (warning.superview() != field || warning.isHidden() || isBlank(warning.text().value_or("")))
            return 0;
        return std::max(0.0, warning.frame().maxY() - field->bounds().height());
    }
    if (keepsItsContent(view))
        return 0;
    return overhang(view);
}

// How far a view's captions float above its frame.
double reachAbove(ui::View const& view)
{
    if (view.isHidden())
        return 0;
    if (dynamic_cast<CustomTextField const*>(&view))
        return captionRise;
    if (keepsItsContent(view))
        return 0;
    double reach = 0;
    for (auto const& sub : view.subviews())
        reach = std::max(reach, reachAbove(*sub) - sub->frame().minY());
    return reach;
}

struct Row {
    ui::View* view;
    ui::Rect base;
    double below;
    double above;
    double grown = 0; // how much taller than its base the rule made it to hold its lines
    double shift = 0;
    double up = 0; // the bands of hidden rows above it, closed
    bool closed = false; // a hidden row whose band the rows below closed up
};

// A group of rows: a plain view holding others (a line of choices), not a control, a list or a
// view that draws its own content.
bool isGroupOfRows(ui::View const& view)
{
    return !view.subviews().empty() && !dynamic_cast<ui::Control const*>(&view) && !keepsItsContent(view);
}

// A hidden field, a hidden line of text or a hidden group of rows is a row of the form; a
// hidden spinner or button keeps its place for when it shows.
bool givesUpItsBand(ui::View const& view)
{
    return view.isHidden() && (holdsAField(view) || dynamic_cast<ui::Label const*>(&view) || isGroupOfRows(view));
}

// A hidden row's band runs from its top to the next row's; rows below close it up. Rows that
// show across it (a value an editor opens in place of) keep it down to their foot and the gap the
// hidden row left under itself. Rows that `stay` keep their place.
void closeHiddenBands(std::vector<Row>& rows, std::function<bool(size_t)> const& stay)
{
    std::vector<std::pair<double, double>> bands;
    for (auto& row : rows) {
        if (!givesUpItsBand(*row.view))
            continue;
        double next = std::numeric_limits<double>::infinity();
        for (auto const& other : rows) {
            if (&other != &row && other.base.minY() >= row.base.maxY() - 0.01)
                next = std::min(next, other.base.minY());
        }
        if (!std::isfinite(next))
            continue;
        double top = row.base.minY();
        for (auto const& other : rows) {
            if (!other.view->isHidden() && other.base.minY() < next - 0.01 && other.base.maxY() > row.base.minY() + 0.01)
                top = std::max(top, other.base.maxY() + next - row.base.maxY());
        }
        if (top < next - 0.01) {
            bands.emplace_back(top, next);
            row.closed = true;
        }
    }
    std::ranges::sort(bands);
    std::vector<std::pair<double, double>> merged;
    for (auto const& band : bands) {
        if (!merged.empty() && band.first <= merged.back().second + 0.01)
            merged.back().second = std::max(merged.back().second, band.second);
        else
            merged.push_back(band);
    }
    for (size_t index = 0; index < rows.size(); ++index) {
        auto& row = rows[index];
        if (stay(index))
            continue;
        for (auto const& [top, next] : merged) {
            if (next <= row.base.minY() + 0.01)
                row.up += next - top;
        }
        row.base.origin.y -= row.up;
    }
}

void placeRows(ui::View& container)
{
    std::vector<Row> rows;
    for (auto const& sub : container.subviews()) {
        auto base = sub->frame();
        base.origin.y -= shiftOf(*sub, base.minY());
        double grown = grownBy(*sub);
        base.size.height -= grown;
        rows.push_back({ sub.get(), base, reachBelow(*sub), reachAbove(*sub), grown });
    }
    std::stable_sort(rows.begin(), rows.end(), [](Row const& a, Row const& b) { return a.base.minY() < b.base.minY(); });

    // A row moves at least as far as every row above it, and far enough to clear the warnings
    // above it with its caption. A bar at the foot of a page that does not scroll (a screen's
    // root, a cell) stays there; a row at the foot of a section is the section's last row and
    // moves with the rows above it.
    auto* scroll = dynamic_cast<ui::ScrollView*>(&container);
    bool keepsItsFoot = !scroll && (container.isRootOfController() || isCell(container));
    auto atFoot = [&](size_t index) {
        return keepsItsFoot && index > 0 && rows[index].base.maxY() >= container.bounds().height() - 0.5;
    };
    // A stack view places its own rows.
    bool movable = !dynamic_cast<ui::StackView const*>(&container);
    // A list's rows are its cells, which it places itself.
    bool list = dynamic_cast<ui::TableView const*>(&container) || dynamic_cast<ui::CollectionView const*>(&container);
    if (movable && !list)
        closeHiddenBands(rows, atFoot);
    for (size_t index = 0; index < rows.size(); ++index) {
        auto& row = rows[index];
        if (atFoot(index))
            continue;
        for (size_t above = 0; above < index; ++above) {
            auto const& upper = rows[above];
            if (upper.base.maxY() > row.base.minY() + 0.01)
                continue;
            // A value grown to hold its lines pushes what lies below it by as much.
            row.shift = std::max(row.shift, upper.shift + upper.grown);
            if (upper.below > 0 && !sharesWarningRoomOf(*row.view, *upper.view))
                row.shift = std::max(row.shift,
                    upper.shift + upper.base.maxY() + upper.grown + upper.below + gap + row.above - row.base.minY());
        }
    }
    // Rows on one line move as one: a field's button beside it, or a sign centred on its line, goes
    // where the field's caption takes it.
    auto oneLine = [](ui::Rect const& a, ui::Rect const& b) {
        return same(a.minY(), b.minY()) || (std::abs(a.midY() - b.midY()) < 0.5 && a.height() > 0 && b.height() > 0);
    };
    for (size_t index = 0; index < rows.size(); ++index) {
        for (size_t other = 0; other < rows.size(); ++other) {
            if (!atFoot(index) && !atFoot(other) && oneLine(rows[index].base, rows[other].base))
                rows[index].shift = std::max(rows[index].shift, rows[other].shift);
        }
    }

    double lowestBase = 0;
    double lowestNow = 0;
    double closed = 0;
    for (auto const& row : rows) {
        lowestBase = std::max(lowestBase, row.base.maxY() + row.up);
        // A row that gave up its band ends nothing.
        if (!row.closed)
            lowestNow = std::max(lowestNow, row.base.maxY() + row.shift + (row.view->isHidden() ? 0 : row.grown + row.below));
        closed = std::max(closed, row.up);
        if (!movable || same(row.view->frame().minY(), row.base.minY() + row.shift))
            continue;
        auto frame = row.base;
        frame.origin.y += row.shift;
        frame.size.height += row.grown;
        row.view->setFrame(frame);
        remember(placements(), *row.view, { frame.minY(), row.shift - row.up });
    }

    if (!scroll || dynamic_cast<ui::TableView*>(scroll) || dynamic_cast<ui::CollectionView*>(scroll) || dynamic_cast<ui::TextView*>(scroll))
        return;
    // The content keeps the room it left below its lowest row.
    auto size = scroll->contentSize();
    double base = size.height - shiftOf(*scroll, size.height, contents());
    double height = base + std::max(0.0, lowestNow + closed - lowestBase) - closed;
    if (same(height, size.height))
        return;
    scroll->setContentSize({ size.width, height });
    remember(contents(), *scroll, { height, height - base });
}

// Whether the rows of `container` end the form: what lies around it is not the form's.
bool endsTheForm(ui::View const& container)
{
    auto const* up = container.superview();
    return keepsItsContent(container) || !up || up->isWindow() || isCell(*up);
}

// Whether `container` lies within one screen (or in a tree of its own, as a test builds): the
// window, and what it holds around the screens, have no rows.
bool insideAScreen(ui::View const& container)
{
    for (ui::View const* level = &container; level; level = level->superview()) {
        if (level->isRootOfController())
            return true;
        if (level->isWindow())
            return false;
    }
    return true;
}

bool holdsAField(ui::View const& view)
{
    if (dynamic_cast<CustomTextField const*>(&view))
        return true;
    return std::ranges::any_of(view.subviews(), [](auto const& sub) { return holdsAField(*sub); });
}

// A cell without fields lays out its own rows, hidden ones included (a review's rows close up):
// the rule has no room of its own to give back there.
bool inACellWithoutFields(ui::View const& container)
{
    for (ui::View const* level = &container; level && !level->isRootOfController(); level = level->superview()) {
        if (isCell(*level))
            return !holdsAField(*level);
    }
    return false;
}

// The containers told when their rows were re-placed.
std::unordered_map<ui::View const*, std::function<void()>>& rowWatchers()
{
    static std::unordered_map<ui::View const*, std::function<void()>> table;
    return table;
}

void rememberGrowth(ui::View& view, double height, double base)
{
    auto [entry, added] = growths().insert_or_assign(&view, Growth { height, base });
    if (added) {
        ui::View const* key = &view;
        view.addDeinitHandler([key] { growths().erase(key); });
    }
}

// A label that may take any number of lines is as high as its lines, never lower than it was
// made, its top kept; stack views that hold it grow with their rows. What lies below moves down.
void fitLines(ui::Label& label)
{
    auto* parent = label.superview();
    // A button's title and a field's warning are laid out by their control.
    if (label.numberOfLines() != 0 || !parent || dynamic_cast<ui::Control*>(parent) || !insideAScreen(label)
        || inACellWithoutFields(label))
        return;
    ui::View* grows = &label;
    while (auto* stack = dynamic_cast<ui::StackView*>(grows->superview())) {
        stack->setNeedsLayout();
        grows = stack;
    }
    auto frame = grows->frame();
    double need = 0;
    if (grows == &label) {
        need = std::ceil(label.sizeThatFits({ frame.width(), std::numeric_limits<double>::max() }).height);
    } else {
        grows->layoutIfNeeded();
        need = std::ceil(grows->intrinsicContentSize().height);
    }
    double base = frame.height() - grownBy(*grows);
    double height = std::max(base, need);
    if (!same(height, frame.height())) {
        grows->setFrame({ frame.minX(), frame.minY(), frame.width(), height });
        rememberGrowth(*grows, height, base);
        grows->layoutIfNeeded();
    }
    if (auto* container = grows->superview(); container && !keepsItsContent(*grows))
        update(*container);
}

void rowShownOrHidden(ui::View& container)
{
    if (!insideAScreen(container) || inACellWithoutFields(container))
        return;
    if (auto* field = dynamic_cast<CustomTextField*>(&container))
        warningChanged(*field);
    else
        update(container);
}

}

void update(ui::View& container)
{
    std::vector<ui::View const*> placed;
    for (ui::View* level = &container; level; level = level->superview()) {
        placeRows(*level);
        placed.push_back(level);
        if (endsTheForm(*level))
            break;
    }
    // Told once every level stands: a container that resizes itself then finds its rows placed.
    // What it does may re-place them again, which tells no one twice at once.
    static std::vector<ui::View const*> telling;
    for (auto const* level : placed) {
        auto watcher = rowWatchers().find(level);
        if (watcher == rowWatchers().end() || std::ranges::find(telling, level) != telling.end())
            continue;
        auto placedNow = watcher->second;
        telling.push_back(level);
        placedNow();
        telling.erase(std::ranges::find(telling, level));
    }
}

void shareWarningRoom(CustomTextField& field, ui::Label& words)
{
    auto [entry, added] = warningRoomSharers().insert_or_assign(&words, RoomSharer { field.weak_from_this(), words.weak_from_this() });
    if (added) {
        ui::View const* key = &words;
        words.addDeinitHandler([key] { warningRoomSharers().erase(key); });
    }
}

void warningChanged(CustomTextField& field)
{
    takeTurns(field);
    if (auto* container = field.superview())
        update(*container);
}

void followShownAndHiddenRows()
{
    static bool following = false;
    if (following)
        return;
    following = true;
    ui::setVisibilityObserver(rowShownOrHidden);
    ui::setWrappedTextObserver(fitLines);
}

void whenRowsPlaced(ui::View& container, std::function<void()> placed)
{
    auto [entry, added] = rowWatchers().insert_or_assign(&container, std::move(placed));
    if (added) {
        ui::View const* key = &container;
        container.addDeinitHandler([key] { rowWatchers().erase(key); });
    }
}

double movedBy(ui::View const& view)
{
    return shiftOf(view, view.frame().minY());
}

double footOfRows(ui::View const& container)
{
    double foot = 0;
    for (auto const& row : container.subviews()) {
        if (!row->isHidden())
            foot = std::max(foot, row->frame().maxY() + reachBelow(*row));
    }
    return foot;
}

}
