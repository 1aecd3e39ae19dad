// The SVG back end: a canvas as an SVG 1.1 document, one element a shape, in millimetres.
#pragma once
#include <string>
#include <string_view>

#include "figure/canvas.h"

namespace figure {

// The whole document. Text is <text> naming its font family, every string escaped for XML.
std::string svg_document(const canvas& c);

// Text escaped for an XML attribute value or character data (see printable_text for what
// becomes of bytes XML cannot hold).
std::string xml_escaped(std::string_view text);

}  // namespace figure
