// SheetRows.h - the rows of the platform's plain sheets (share sheet, mail composer), laid out
// across whatever window they are presented in.
#pragma once

namespace ui {

class View;

/// Lays `root`'s subviews one under another from `top`, 16 points in from each side: a text as
/// tall as its words need at that width (at least `textHeight`), a button 44 points.
void layOutSheetRows(View& root, double top, double textHeight);

}
