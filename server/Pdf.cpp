/*
 * Builds a whole PDF in memory as one string: first the page's drawing commands, then five
 * numbered objects, then the table of their byte offsets and the trailer. Those offsets and the
 * stream length are taken from the finished text, so anything that changes the text must come
 * before they are measured.
 */
#include "server/Pdf.h"

#include <cstdio>

namespace server {

namespace {

std::string pdfText(std::string const& text)
{
    std::string escaped;
    for (unsigned char c : text) {
        if (c == '(' || c == ')' || c == '\\')
            escaped += '\\';
        escaped += c >= 32 && c < 127 ? static_cast<char>(c) : '?';
    }
    return escaped;
}

}

std::string onePagePdf(std::vector<std::string> const& lines)
{
    std::string content = "BT\n/F1 16 Tf\n50 790 Td\n";
    for (size_t index = 0; index < lines.size(); ++index) {
        if (index == 1)
            content += "/F1 11 Tf\n";
        // Td moves relative to the current line: the heading stands at 790, the next lines at 762
        // and 744.
        content += "(" + pdfText(lines[index]) + ") Tj\n0 -" + std::string(index == 0 ? "28" : "18") + " Td\n";
    }
    content += "ET\n";

    // The order matters: references such as "4 0 R" name an object by its place here, counted from
    // 1.
    std::vector<std::string> objects = {
        "<< /Type /Catalog /Pages 2 0 R >>",
        "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] /Contents 4 0 R /Resources << /Font << /F1 5 0 R >> >> >>",
        "<< /Length " + std::to_string(content.size()) + " >>\nstream\n" + content + "endstream",
        "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>",
    };
    std::string pdf = "%PDF-1.4\n";
    std::vector<size_t> offsets;
    for (size_t index = 0; index < objects.size(); ++index) {
        offsets.push_back(pdf.size());
        pdf += std::to_string(index + 1) + " 0 obj\n" + objects[index] + "\nendobj\n";
    }
    size_t xref = pdf.size();
    pdf += "xref\n0 " + std::to_string(objects.size() + 1) + "\n0000000000 65535 f \n";
    for (size_t offset : offsets) {
        // The format fixes each entry at 20 bytes, including the space before the newline.
        char entry[24];
        std::snprintf(entry, sizeof entry, "%010zu 00000 n \n", offset);
        pdf += entry;
    }
    pdf += "trailer\n<< /Size " + std::to_string(objects.size() + 1) + " /Root 1 0 R >>\nstartxref\n" + std::to_string(xref)
        + "\n%%EOF\n";
    return pdf;
}

}
