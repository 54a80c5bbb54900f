// Pdf.h - small one-page PDF documents for the reports the stand-in server hands out.
#pragma once

#include <string>
#include <vector>

namespace server {

/// A valid one-page A4 PDF showing `lines` top to bottom in Helvetica; the first line as a
/// heading. Characters outside printable ASCII show as '?'.
std::string onePagePdf(std::vector<std::string> const& lines);

}
