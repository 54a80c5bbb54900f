/*
 * Writes what a view shows into its JSON object, according to the toolkit class the view turns out
 * to have at run time. encodeKind takes an object that already holds the view's id, adds the state
 * common to controls, then fills in the members of the first class that matches and returns, so
 * the order of its tests matters. Small helpers turn fonts, colours, images, styled text and
 * scroll positions into values; a null Dict from them means there is nothing to say, and the
 * member is left out. Rows and items refer to their cells through the shared ViewIds.
 */
#include "presenter/ViewKindEncoders.h"

#include "presenter/ChartSvg.h"

#include "platform/json/Dict.h"
#include "platform/store/Bundle.h"
#include "platform/services/LineChartView.h"
#include "platform/services/PieChartView.h"
#include "platform/services/Toast.h"
#include "platform/ui/ActivityIndicatorView.h"
#include "platform/ui/BarButtonItem.h"
#include "platform/ui/Button.h"
#include "platform/ui/CollectionView.h"
#include "platform/ui/CollectionViewCell.h"
#include "platform/ui/DatePicker.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationBar.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/PickerView.h"
#include "platform/ui/ProgressView.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/SearchBar.h"
#include "platform/ui/SegmentedControl.h"
#include "platform/ui/StackView.h"
#include "platform/ui/Switch.h"
#include "platform/ui/TabBar.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TableViewCell.h"
#include "platform/ui/Testing.h"
#include "platform/ui/TextField.h"
#include "platform/ui/TextMetric.h"
#include "platform/ui/TextView.h"
#include "platform/ui/Toolbar.h"
#include "platform/ui/VisualEffectView.h"
#include "platform/ui/WebView.h"
#include "platform/ui/Window.h"
#include "presenter/LocalDateTime.h"
#include "presenter/ShownText.h"
#include "presenter/ViewIds.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cxxabi.h>
#include <functional>
#include <map>
#include <typeinfo>

namespace presenter {

// Keeps two decimals, so 12.346 becomes 12.35. Differences too small to see then do not show up as
// changed numbers in the JSON.
double rounded(double value) { return std::round(value * 100) / 100; }

Dict rectArray(double x, double y, double width, double height)
{
    return Dict::array({ rounded(x), rounded(y), rounded(width), rounded(height) });
}

// Demangles the type's name and keeps what follows the last "::", so presenter::ViewIds gives
// "ViewIds". If demangling fails, the compiler's own name goes through the same cut, so the result
// is still usable as a label.
std::string unqualifiedName(std::type_info const& type)
{
    char const* mangled = type.name();
    int status = 0;
    char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : mangled;
    // The demangler allocates its result with malloc, so it is released with free, after the text
    // has been copied into the string. Freeing the null pointer of a failed call does nothing.
    std::free(demangled);
    if (auto colon = name.rfind("::"); colon != std::string::npos)
        name = name.substr(colon + 2);
    return name;
}

// The toolkit class a view is, most specific first: the page draws by it.
std::string kindOf(ui::View const& view)
{
// Each use tests one class and returns its name as text, so the first match wins and a derived
// class must stand before its base. TextView, TableView and CollectionView are scroll views too
// and would be reported as "ScrollView" if that line came first. A new class belongs above
// whatever it derives from.
#define PW_KIND(Type)                        \
    if (dynamic_cast<ui::Type const*>(&view)) \
        return #Type;
    PW_KIND(TextField)
    PW_KIND(TextView)
    PW_KIND(SearchBar)
    PW_KIND(Button)
    PW_KIND(Label)
    PW_KIND(ImageView)
    PW_KIND(TableViewCell)
    PW_KIND(TableView)
    PW_KIND(CollectionViewCell)
    PW_KIND(CollectionView)
    PW_KIND(PickerView)
    PW_KIND(DatePicker)
    PW_KIND(WebView)
    PW_KIND(Switch)
    PW_KIND(SegmentedControl)
    PW_KIND(PageControl)
    PW_KIND(ActivityIndicatorView)
    PW_KIND(ProgressView)
    PW_KIND(StackView)
    PW_KIND(ScrollView)
    PW_KIND(Toolbar)
    PW_KIND(NavigationBar)
    PW_KIND(TabBar)
    PW_KIND(VisualEffectView)
    PW_KIND(Window)
    PW_KIND(Control)
#undef PW_KIND
    return "View";
}

static std::string alignmentName(ui::TextAlignment alignment)
{
    switch (alignment) {
    case ui::TextAlignment::Left:
        return "left";
    case ui::TextAlignment::Center:
        return "center";
    case ui::TextAlignment::Right:
        return "right";
    case ui::TextAlignment::Justified:
        return "justified";
    case ui::TextAlignment::Natural:
        return "natural";
    }
    // The switch has no default, so that the compiler can warn when an enumerator is added without
    // a name. This line catches a value outside the enumeration.
    return "natural";
}

Dict fontObject(ui::Font const& font)
{
    return { { "name", font.fontName }, { "size", rounded(font.pointSize) } };
}

namespace {

// Where the caret or selection of the text being edited is, as the page counts places in what it
// shows: it puts the browser's caret there.
void addSelection(Dict& object, ui::TextInput const& input, bool editing, bool secure)
{
    // Without editing there is no caret to place, and the missing member tells the page so.
    if (!editing)
        return;
    auto range = input.selectedRange();
    auto const& text = input.text();
    // The field counts in UTF-8 bytes and the page in UTF-16 units, so both ends are converted; a
    // caret has two equal ends. In "a😀b" a caret before the b is at byte 5: the a counts one and
    // the emoji two, which gives 3. In a secure field the emoji is one dot, which gives 2.
    object["selection"] = Dict::array({ shownOffset(text, range.location, secure), shownOffset(text, range.end(), secure) });
}

// A picker with thousands of rows (years, amounts) would swamp the page; a wheel shows few.
constexpr int maximumPickerRows = 1000;

// Runs matter only when they differ from the plain text's style; a plain run list is left out.
Dict attributedRuns(ui::AttributedString const& text, ui::Font const& ownFont, std::optional<ui::Color> ownColor)
{
    // An array even while empty, so that the result is either a list of runs or, at the end, null.
    Dict runs = Dict::array();
    bool styled = false;
    for (auto const& run : text.runs()) {
        Dict object = { { "text", text.string().substr(run.location, run.length) } };
        auto const& attributes = run.attributes;
        // The font is compared with the one the caller sends for the whole text, so only a
        // departure from it is written.
        if (attributes.font && *attributes.font != ownFont)
            object["font"] = fontObject(*attributes.font);
        // ownColor may be empty, as for a text view without a colour of its own; any colour set on
        // a run then differs from it and is written.
        if (attributes.foregroundColor && attributes.foregroundColor != ownColor)
            object["color"] = cssColor(*attributes.foregroundColor);
        if (attributes.backgroundColor)
            object["backgroundColor"] = cssColor(*attributes.backgroundColor);
        if (attributes.underlineStyle && *attributes.underlineStyle != ui::UnderlineStyle::None)
            object["underline"] = true;
        if (attributes.link)
            object["link"] = *attributes.link;
        if (attributes.attachment) {
            // An icon in the text is drawn by the page from its glyph at the attachment's bounds.
            auto const& image = attributes.attachment->image;
            if (image && !image->glyph().empty()) {
                auto bounds = attributes.attachment->bounds;
                Dict icon = { { "glyph", image->glyph() },
                    { "size", Dict::array({ rounded(bounds.width()), rounded(bounds.height()) }) }, { "y", rounded(bounds.minY()) } };
                // The image's tint wins over the colour the glyph was made with. With neither, the
                // icon carries no colour.
                if (auto color = image->tintColor() ? image->tintColor() : image->glyphColor())
                    icon["color"] = cssColor(*color);
                object["attachment"] = std::move(icon);
            } else {
                // An attachment without a glyph is only marked as being there; neither its picture
                // nor its bounds are sent.
                object["attachment"] = true;
            }
        }
        // Every run has its "text", so a second member means that some style was written. With a
        // plain "Hello " and an underlined "world" the sizes are 1 and 2, and both runs are sent,
        // since the list has to carry the whole text.
        styled = styled || object.size() > 1;
        runs.push_back(std::move(object));
    }
    // Null, not an empty array, tells the callers to leave "runs" out and let the page draw the
    // plain text.
    return styled ? runs : Dict();
}

// Whether a named asset has a file the page can be sent; asked once per name.
bool hasAssetFile(std::string const& name)
{
    // Lives as long as the process and remembers misses as well as hits: an asset file that
    // appears after its name was first asked for is not noticed.
    static std::map<std::string, bool> known;
    if (name.empty())
        return false;
    auto found = known.find(name);
    if (found == known.end()) {
        bool exists = false;
        // Once one extension is found, the || skips the lookups for the rest.
        for (char const* extension : { "png", "jpg", "jpeg", "svg" })
            exists = exists || store::Bundle::main().path(name, extension).has_value();
        found = known.emplace(name, exists).first;
    }
    return found->second;
}

Dict imageObject(std::shared_ptr<ui::Image> const& image, std::string const& viewId, std::string const& slot)
{
    // Becomes a null Dict, which the callers test with is_null before they add the member.
    if (!image)
        return nullptr;
    // The size is sent for any image, even one that has neither a drawing nor a picture behind it,
    // so its measure is known in each case.
    Dict object = { { "size", Dict::array({ rounded(image->size().width), rounded(image->size().height) }) } };
    if (!image->name().empty())
        object["name"] = image->name();
    if (!image->format().empty())
        object["format"] = image->format();
    // Drawing by glyph or shape comes before the bytes: an image that has both gets no "src". If
    // both a glyph and a shape are set, the glyph is used.
    if (!image->glyph().empty() || !image->shape().empty()) {
        // Drawn by the page: a glyph from those it loaded once (GET /api/glyphs), or a shape.
        if (!image->glyph().empty())
            object["glyph"] = image->glyph();
        else
            object["shape"] = image->shape();
        if (auto color = image->glyphColor())
            object["color"] = cssColor(*color);
    } else if (!image->data().empty() || hasAssetFile(image->name())) {
        // The address is the page's cache key, so it follows what is shown: the bytes, or the
        // asset's name. An image object's place in memory will not do, as a new picture may take
        // the place of the one just let go.
        auto version = image->data().empty() ? std::hash<std::string> {}(image->name()) : image->dataDigest();
        // View and slot say which picture of which view is meant, and v changes with its content.
        // The second animation frame of view v12 gets "/api/image?view=v12&slot=frame1&v=" and its
        // number. The hash of a name need only stay the same within one run of the program.
        object["src"] = "/api/image?view=" + viewId + "&slot=" + slot + "&v=" + std::to_string(version);
    }
    // Tint and template mode stand outside the choice above, so they are sent for drawn images and
    // for pictures alike.
    if (image->tintColor())
        object["tint"] = cssColor(*image->tintColor());
    if (image->renderingMode() == ui::ImageRenderingMode::AlwaysTemplate)
        object["template"] = true;
    return object;
}

/// A label the app sized to the several lines it measures its words in: the browser, whose font
/// may fit them in fewer, draws them from the top as the row is laid out for them, not in the
/// middle of the room a line it does not need leaves.
bool sizedToItsLines(ui::Label const& label)
{
    auto text = label.text().value_or("");
    // A label limited to one line cannot have been sized to several, and an empty one has nothing
    // to place.
    if (label.numberOfLines() == 1 || text.empty())
        return false;
    auto box = label.bounds().size;
    auto measured = ui::textSize(text, label.font(), box.width, label.numberOfLines()).height;
    auto line = ui::textSize("M", label.font()).height;
    // The half point keeps a rounding difference from passing as a second line. The box must then
    // be within a point of the measured height rounded up. With a line of 20.3 and a measure of
    // 40.6, a box 41 high passes, while one 60 high has room to spare and keeps its usual placing.
    return measured > line + 0.5 && std::abs(box.height - std::ceil(measured)) < 1;
}

// Several modes share a name: Redraw is given as "fill" like ScaleToFill, and the edge and corner
// modes as "center", so the page receives one of four names.
std::string contentModeName(ui::ContentMode mode)
{
    switch (mode) {
    case ui::ContentMode::ScaleAspectFit:
        return "aspectFit";
    case ui::ContentMode::ScaleAspectFill:
        return "aspectFill";
    case ui::ContentMode::Center:
        return "center";
    case ui::ContentMode::ScaleToFill:
    case ui::ContentMode::Redraw:
        return "fill";
    case ui::ContentMode::Top:
    case ui::ContentMode::Bottom:
    case ui::ContentMode::Left:
    case ui::ContentMode::Right:
    case ui::ContentMode::TopLeft:
    case ui::ContentMode::TopRight:
    case ui::ContentMode::BottomLeft:
    case ui::ContentMode::BottomRight:
        return "center";
    }
    return "fill";
}

// Seconds since the clock's epoch with their fraction kept, the form that localDateTime is given
// below.
double secondsOf(dispatch::Time time)
{
    return std::chrono::duration<double>(time.time_since_epoch()).count();
}

// Takes the base class, so text views, tables, collections and plain scroll views describe their
// scrolling in the same form. The inset's order is top, left, bottom, right.
Dict scrollObject(ui::ScrollView& scroll)
{
    return {
        { "contentOffset", Dict::array({ rounded(scroll.contentOffset().x), rounded(scroll.contentOffset().y) }) },
        { "contentSize", Dict::array({ rounded(scroll.contentSize().width), rounded(scroll.contentSize().height) }) },
        { "contentInset", Dict::array({ rounded(scroll.contentInset().top), rounded(scroll.contentInset().left),
                              rounded(scroll.contentInset().bottom), rounded(scroll.contentInset().right) }) },
        { "paging", scroll.isPagingEnabled },
        { "scrollEnabled", scroll.isScrollEnabled },
    };
}

}

std::string cssColor(ui::Color const& color)
{
    // Clamps before scaling, so a component outside 0 to 1 cannot leave the byte range: 1.2 gives
    // 255 and -0.1 gives 0. Halves round away from zero, so 0.5 becomes 127.5 and then 128.
    auto channel = [](double value) { return static_cast<int>(std::lround(std::clamp(value, 0.0, 1.0) * 255)); };
    char text[64];
    // Alpha stays a fraction, with up to three significant digits, while the other channels are
    // whole numbers: an alpha of 0.29 is written as 0.29.
    std::snprintf(text, sizeof text, "rgba(%d, %d, %d, %.3g)", channel(color.red), channel(color.green),
        channel(color.blue), std::clamp(color.alpha, 0.0, 1.0));
    return text;
}

void encodeKind(ui::View& view, Dict& object, ViewIds& ids)
{
    // The caller must have stored the id as a string before this call; image addresses are built
    // from it.
    std::string const& id = object["id"].get_ref<std::string const&>();
    // There is no return here, unlike in the branches below: a control gets its common state and
    // then goes on to the branch of its own class.
    if (auto* control = dynamic_cast<ui::Control*>(&view)) {
        object["enabled"] = control->isEnabled();
        if (control->isSelected())
            object["selected"] = true;
        if (control->isHighlighted())
            object["highlighted"] = true;
    }

    // Toasts and charts are tested before the toolkit's classes and return at once, so whatever
    // class they build on adds no members of its own.
    if (auto* toast = dynamic_cast<services::Toast*>(&view)) {
        object["toast"] = true;
        object["toastWidest"] = toast->widest();
        return;
    }
    if (auto* chart = dynamic_cast<services::LineChartView*>(&view)) {
        // An empty drawing means the chart has nothing to draw, and its "no data" text goes out
        // instead. The object gets one of the two members, not both.
        if (auto svg = lineChartSvg(*chart); !svg.empty())
            object["chartSvg"] = std::move(svg);
        else
            object["chartEmpty"] = chart->noDataText;
        return;
    }
    if (auto* chart = dynamic_cast<services::PieChartView*>(&view)) {
        if (auto svg = pieChartSvg(*chart); !svg.empty())
            object["chartSvg"] = std::move(svg);
        else
            object["chartEmpty"] = chart->noDataText;
        return;
    }
    if (auto* field = dynamic_cast<ui::TextField*>(&view)) {
        // A secure field never shows what was typed: one dot per character.
        object["text"] = field->isSecureTextEntry ? secureDots(field->text()) : field->text();
        // The same secure flag decides both the text and the counting, so the places fall between
        // the dots the page has. If the two differed, the caret would drift after a character
        // outside the basic plane.
        addSelection(object, *field, field->isEditing(), field->isSecureTextEntry);
        if (auto placeholder = field->placeholder())
            object["placeholder"] = *placeholder;
        // Only the colour at the start of the styled placeholder is sent; its other attributes and
        // later runs are not looked at.
        if (auto const& attributed = field->attributedPlaceholder()) {
            auto attributes = attributed->attributesAt(0);
            if (attributes.foregroundColor)
                object["placeholderColor"] = cssColor(*attributes.foregroundColor);
        }
        object["textColor"] = cssColor(field->textColor());
        object["font"] = fontObject(field->font());
        object["alignment"] = alignmentName(field->textAlignment);
        object["secure"] = field->isSecureTextEntry;
        object["editing"] = field->isEditing();
        // The page measures with the real face; it cuts the text where the field says.
        object["overflow"] = field->drawnLineBreakMode() == ui::LineBreakMode::ByTruncatingTail ? "ellipsis" : "scroll";
        ui::Rect text = field->textRect(field->bounds());
        object["textRect"] = rectArray(text.origin.x, text.origin.y, text.size.width, text.size.height);
        static char const* const keyboards[] = { "default", "asciiCapable", "numbersAndPunctuation", "url", "numberPad",
            "phonePad", "namePhonePad", "emailAddress", "decimalPad", "twitter", "webSearch", "asciiCapableNumberPad" };
        // The enumeration's value is the index into the names, so their order must follow it:
        // value 4 gives "numberPad". A value past the twelve names falls back to "default".
        auto keyboard = static_cast<size_t>(field->keyboardType);
        object["keyboardType"] = keyboard < std::size(keyboards) ? keyboards[keyboard] : "default";
        if (field->inputView)
            object["hasInputView"] = true;
        // No border means no member. Any style other than RoundedRect is given as "line".
        if (field->borderStyle != ui::TextBorderStyle::None)
            object["borderStyle"] = field->borderStyle == ui::TextBorderStyle::RoundedRect ? "roundedRect" : "line";
        return;
    }
    if (auto* searchBar = dynamic_cast<ui::SearchBar*>(&view)) {
        // Drawn as the platform's: a rounded field with margins, the text in the system face.
        object["text"] = searchBar->text();
        addSelection(object, *searchBar, searchBar->isEditing(), false);
        if (searchBar->placeholder)
            object["placeholder"] = *searchBar->placeholder;
        object["editing"] = searchBar->isEditing();
        object["font"] = fontObject(ui::Font::systemFont(17));
        ui::Rect bounds = searchBar->bounds();
        // The field is at most 36 high and centred. A bar of 320 by 56 gives x 8, y 10, width 304
        // and height 36; a bar only 30 high gives y 0 and height 30. The width stops at zero for
        // bars narrower than the two margins of 8.
        double fieldHeight = std::min(36.0, bounds.height());
        object["textRect"] = rectArray(8, rounded((bounds.height() - fieldHeight) / 2), std::max(0.0, bounds.width() - 16), fieldHeight);
        if (searchBar->barTintColor)
            object["barTintColor"] = cssColor(*searchBar->barTintColor);
        return;
    }
    if (auto* textView = dynamic_cast<ui::TextView*>(&view)) {
        object["text"] = textView->text();
        addSelection(object, *textView, textView->isEditing(), false);
        if (auto const& attributed = textView->attributedText(); attributed) {
            // Must be the same fallback as in the "font" member below: runs leave out a font equal
            // to this one, so the page has to be told that very font for the text as a whole.
            auto font = textView->font().value_or(ui::Font::systemFont(12));
            if (auto runs = attributedRuns(*attributed, font, textView->textColor()); !runs.is_null())
                object["runs"] = std::move(runs);
        }
        if (auto color = textView->textColor())
            object["textColor"] = cssColor(*color);
        object["font"] = fontObject(textView->font().value_or(ui::Font::systemFont(12)));
        object["alignment"] = alignmentName(textView->textAlignment);
        object["editable"] = textView->isEditable;
        object["editing"] = textView->isEditing();
        // A text view is a scroll view too, but returns before that branch is reached, so it adds
        // its scrolling here. Tables and collections do the same.
        object["scroll"] = scrollObject(*textView);
        return;
    }
    if (auto* button = dynamic_cast<ui::Button*>(&view)) {
        // The title label and image view are children; these say what the state shows.
        if (auto title = ui::testing::Driver::textOf(*button))
            object["title"] = *title;
        // The colour for the button's present state, as are the title and background sent with it.
        object["titleColor"] = cssColor(button->currentTitleColor());
        if (auto background = imageObject(button->currentBackgroundImage(), id, "background"); !background.is_null())
            object["backgroundImage"] = std::move(background);
        return;
    }
    if (auto* label = dynamic_cast<ui::Label*>(&view)) {
        // A label without text is sent with an empty string, so the member is there in either
        // case.
        object["text"] = label->text().value_or("");
        if (auto const& attributed = label->attributedText(); attributed) {
            if (auto runs = attributedRuns(*attributed, label->font(), label->textColor()); !runs.is_null())
                object["runs"] = std::move(runs);
        }
        object["textColor"] = cssColor(label->textColor());
        object["font"] = fontObject(label->font());
        object["alignment"] = alignmentName(label->textAlignment());
        object["lines"] = label->numberOfLines();
        if (sizedToItsLines(*label))
            object["fromTop"] = true;
        // Breaking between characters matters only where a second line is possible, so a label of
        // one line does not mention it.
        if (label->lineBreakMode() == ui::LineBreakMode::ByCharWrapping && label->numberOfLines() != 1)
            object["charWrap"] = true;
        if (label->adjustsFontSizeToFitWidth)
            object["shrinks"] = true;
        return;
    }
    if (auto* imageView = dynamic_cast<ui::ImageView*>(&view)) {
        // A highlighted view without a highlighted image goes on showing its ordinary one.
        auto image = imageView->isHighlighted && imageView->highlightedImage ? imageView->highlightedImage : imageView->image();
        if (auto encoded = imageObject(image, id, "image"); !encoded.is_null())
            object["image"] = std::move(encoded);
        object["contentMode"] = contentModeName(imageView->contentMode());
        if (imageView->isAnimating()) {
            object["animating"] = true;
            Dict frames = Dict::array();
            // The slot keeps the frame's own index even when a frame is missing: if the middle one
            // of three is null, the page gets frame0 and frame2, and each address still leads to
            // the right picture.
            for (size_t index = 0; index < imageView->animationImages.size(); ++index) {
                if (auto frame = imageObject(imageView->animationImages[index], id, "frame" + std::to_string(index)); !frame.is_null())
                    frames.push_back(std::move(frame));
            }
            object["animationImages"] = std::move(frames);
            object["animationDuration"] = imageView->animationDuration;
        }
        object["tintColor"] = cssColor(imageView->tintColor());
        return;
    }
    if (auto* cell = dynamic_cast<ui::TableViewCell*>(&view)) {
        if (cell->isSelected())
            object["selected"] = true;
        if (cell->accessoryType != ui::TableViewCellAccessoryType::None) {
            static char const* const accessories[] = { "none", "disclosureIndicator", "detailDisclosureButton", "checkmark", "detailButton" };
            // Indexed by the enumeration's value, so a new accessory type needs its name at the
            // matching place in this list.
            object["accessory"] = accessories[static_cast<size_t>(cell->accessoryType)];
        }
        return;
    }
    if (auto* cell = dynamic_cast<ui::CollectionViewCell*>(&view)) {
        if (cell->isSelected())
            object["selected"] = true;
        return;
    }
    if (auto* table = dynamic_cast<ui::TableView*>(&view)) {
        object["scroll"] = scrollObject(*table);
        Dict rows = Dict::array();
        // Only the visible rows are listed. A row's "cell" is the id that ViewIds gives the cell
        // wherever it is asked, so the page can match the row with the cell's own object. A row
        // for which the table has no cell keeps its place without that member.
        for (auto indexPath : table->indexPathsForVisibleRows()) {
            Dict row = { { "section", indexPath.section }, { "row", indexPath.row } };
            if (auto* cell = table->cellForRow(indexPath))
                row["cell"] = ids.idOf(*cell);
            rows.push_back(std::move(row));
        }
        object["rows"] = std::move(rows);
        Dict sections = Dict::array();
        // Counts cover every section, not just the visible ones, and empty sections hold their
        // place: three rows, none and two give [3, 0, 2].
        for (int section = 0; section < table->numberOfSections(); ++section)
            sections.push_back(table->numberOfRows(section));
        object["rowCounts"] = std::move(sections);
        if (table->separatorStyle == ui::TableViewCellSeparatorStyle::SingleLine) {
            object["separatorColor"] = cssColor(table->separatorColor.value_or(ui::Color::rgb255(60, 60, 67, 0.29)));
            // Only a table that moves its lines from the default inset says where they run.
            if (table->separatorInset != ui::EdgeInsets { 0, 15, 0, 0 })
                object["separatorInset"] = Dict::array({ rounded(table->separatorInset.left), rounded(table->separatorInset.right) });
        }
        // Sent as section, then row; without a selection the member is left out.
        if (auto selected = table->indexPathForSelectedRow())
            object["selectedRow"] = Dict::array({ selected->section, selected->row });
        return;
    }
    if (auto* collection = dynamic_cast<ui::CollectionView*>(&view)) {
        object["scroll"] = scrollObject(*collection);
        Dict items = Dict::array();
        // Works as the table's rows do, but the path's row is written under the name "item".
        for (auto indexPath : collection->indexPathsForVisibleItems()) {
            Dict item = { { "section", indexPath.section }, { "item", indexPath.row } };
            if (auto* cell = collection->cellForItem(indexPath))
                item["cell"] = ids.idOf(*cell);
            items.push_back(std::move(item));
        }
        object["items"] = std::move(items);
        Dict sections = Dict::array();
        for (int section = 0; section < collection->numberOfSections(); ++section)
            sections.push_back(collection->numberOfItems(section));
        object["itemCounts"] = std::move(sections);
        return;
    }
    if (auto* picker = dynamic_cast<ui::PickerView*>(&view)) {
        Dict components = Dict::array();
        for (int component = 0; component < picker->numberOfComponents(); ++component) {
            Dict rows = Dict::array();
            // Only the texts are cut: a wheel of 5000 rows sends the first 1000, while "rowCount"
            // still says 5000 and "selected" is the picker's own index.
            int count = std::min(picker->numberOfRows(component), maximumPickerRows);
            // A row without text becomes an empty string instead of being skipped, as a row's
            // place in the list is its index.
            for (int row = 0; row < count; ++row)
                rows.push_back(picker->textForRow(row, component).value_or(""));
            components.push_back({ { "rows", std::move(rows) }, { "selected", picker->selectedRow(component) },
                { "rowCount", picker->numberOfRows(component) } });
        }
        object["components"] = std::move(components);
        return;
    }
    if (auto* datePicker = dynamic_cast<ui::DatePicker*>(&view)) {
        static char const* const modes[] = { "time", "date", "dateAndTime", "countDownTimer" };
        // One zone serves the date and both limits and is sent along with them, so the local times
        // can be compared with each other. The picker's own zone comes first, then the clock's.
        std::string zone = datePicker->timeZone.empty() ? timeZoneOfClock() : datePicker->timeZone;
        // The names stand in the order of the mode's enumeration and must be kept in step with it.
        object["mode"] = modes[static_cast<size_t>(datePicker->datePickerMode)];
        // The same moment goes out twice: as seconds, which do not depend on a zone, and below as
        // the local time in the chosen zone.
        object["date"] = secondsOf(datePicker->date());
        object["localDate"] = localDateTime(secondsOf(datePicker->date()), zone);
        if (auto const& minimum = datePicker->minimumDate())
            object["minimumDate"] = localDateTime(secondsOf(*minimum), zone);
        if (auto const& maximum = datePicker->maximumDate())
            object["maximumDate"] = localDateTime(secondsOf(*maximum), zone);
        object["timeZone"] = zone;
        return;
    }
    if (auto* web = dynamic_cast<ui::WebView*>(&view)) {
        object["loading"] = web->isLoading();
        if (auto const& request = web->request())
            object["url"] = request->url;
        // Only the latest load counts, and back() needs a list that is not empty. Markup loaded as
        // a string is sent whole with its base address; of loaded data only the type is told, not
        // the bytes.
        if (!web->loads().empty()) {
            auto const& load = web->loads().back();
            if (load.htmlString) {
                object["html"] = *load.htmlString;
                object["baseURL"] = load.baseURL;
            }
            if (auto const* shown = web->shownData())
                object["dataType"] = shown->mimeType;
        }
        object["canGoBack"] = web->canGoBack();
        object["navigations"] = web->navigations().size();
        return;
    }
    if (auto* toggle = dynamic_cast<ui::Switch*>(&view)) {
        object["on"] = toggle->isOn();
        // Colours the app did not set are left out, so their absence tells the page that none was
        // chosen.
        if (toggle->onTintColor)
            object["onTintColor"] = cssColor(*toggle->onTintColor);
        if (toggle->thumbTintColor)
            object["thumbTintColor"] = cssColor(*toggle->thumbTintColor);
        return;
    }
    if (auto* segmented = dynamic_cast<ui::SegmentedControl*>(&view)) {
        Dict segments = Dict::array();
        // A segment without a title gives an empty string, so that "selectedSegment" still points
        // at the right entry.
        for (int segment = 0; segment < segmented->numberOfSegments(); ++segment)
            segments.push_back(segmented->titleForSegment(segment).value_or(""));
        object["segments"] = std::move(segments);
        object["selectedSegment"] = segmented->selectedSegmentIndex();
        if (segmented->selectedSegmentTintColor)
            object["selectedTintColor"] = cssColor(*segmented->selectedSegmentTintColor);
        object["tintColor"] = cssColor(segmented->tintColor());
        return;
    }
    if (auto* pages = dynamic_cast<ui::PageControl*>(&view)) {
        object["pages"] = pages->numberOfPages();
        object["currentPage"] = pages->currentPage();
        if (pages->pageIndicatorTintColor)
            object["pageIndicatorTintColor"] = cssColor(*pages->pageIndicatorTintColor);
        if (pages->currentPageIndicatorTintColor)
            object["currentPageIndicatorTintColor"] = cssColor(*pages->currentPageIndicatorTintColor);
        // Zero pages count as a single page here. The numbers above are sent even when the dots
        // are hidden.
        if (pages->hidesForSinglePage && pages->numberOfPages() <= 1)
            object["dotsHidden"] = true;
        return;
    }
    if (auto* spinner = dynamic_cast<ui::ActivityIndicatorView*>(&view)) {
        object["animating"] = spinner->isAnimating();
        // The style decides both size and colour, so WhiteLarge appears in both tests: it is large
        // and white, while Large is large and gray. A colour set on the spinner wins over the
        // style's.
        bool large = spinner->style == ui::ActivityIndicatorStyle::Large || spinner->style == ui::ActivityIndicatorStyle::WhiteLarge;
        object["large"] = large;
        ui::Color fallback = spinner->style == ui::ActivityIndicatorStyle::White || spinner->style == ui::ActivityIndicatorStyle::WhiteLarge
            ? ui::Color::white()
            : ui::Color::gray();
        object["color"] = cssColor(spinner->color.value_or(fallback));
        return;
    }
    if (auto* progress = dynamic_cast<ui::ProgressView*>(&view)) {
        // Two decimals make steps of one percent: 0.333 is sent as 0.33.
        object["progress"] = rounded(progress->progress());
        object["tintColor"] = cssColor(progress->progressTintColor.value_or(progress->tintColor()));
        return;
    }
    if (auto* toolbar = dynamic_cast<ui::Toolbar*>(&view)) {
        Dict items = Dict::array();
        for (size_t index = 0; index < toolbar->items().size(); ++index) {
            auto const& item = toolbar->items()[index];
            // This object is the item's and hides the view's object inside the loop. Spaces are
            // listed too, so "index" is the item's place in the toolbar's own list. An item that
            // is neither a space nor titled has only its index and enabled state, and perhaps a
            // tint.
            Dict object = { { "index", index }, { "enabled", item->isEnabled } };
            if (item->isSpace())
                object["space"] = true;
            else if (item->title)
                object["title"] = *item->title;
            if (item->tintColor)
                object["tintColor"] = cssColor(*item->tintColor);
            items.push_back(std::move(object));
        }
        object["items"] = std::move(items);
        if (toolbar->barTintColor)
            object["barTintColor"] = cssColor(*toolbar->barTintColor);
        return;
    }
    // Comes last, as the scroll views with more to tell have returned by now. A view that matches
    // none of the branches keeps the members it came with, plus the control state if it is a
    // control.
    if (auto* scroll = dynamic_cast<ui::ScrollView*>(&view)) {
        object["scroll"] = scrollObject(*scroll);
        return;
    }
}

}
