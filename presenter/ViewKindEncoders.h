// ViewKindEncoders.h - what each kind of view shows, as the presenter's JSON writes it.
#pragma once

#include "platform/json/DictFwd.h"
#include "platform/ui/Forward.h"

#include <string>
#include <typeinfo>

namespace presenter {

class ViewIds;

/// Adds to a view's object the members of its kind (PROTOCOL.md, "A view", by type): texts,
/// fonts, images, rows, picker rows, dates, pages. Reading a table or collection asks it for
/// the cells of its visible rows, as a drawing pass would. `object` holds the view's "id".
void encodeKind(ui::View& view, Dict& object, ViewIds& ids);

/// The toolkit class a view is, most specific first ("Label", "TableViewCell", … "View").
std::string kindOf(ui::View const& view);
/// A class's name without its namespaces ("BlueButton").
std::string unqualifiedName(std::type_info const& type);

/// Points rounded to hundredths, as every number on the page is.
double rounded(double value);
Dict rectArray(double x, double y, double width, double height);
Dict fontObject(ui::Font const& font);
/// A colour as CSS reads it: "rgba(r, g, b, a)".
std::string cssColor(ui::Color const& color);

}
