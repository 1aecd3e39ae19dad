// Reading a figure's SVG back for the tests: the document parsed by libxml2 (so it must be
// well-formed XML) into its elements in document order, with each element's attributes, text and
// class (the role the figure gave the shape), and the shapes' geometry as numbers.
#pragma once
#include <libxml/parser.h>
#include <libxml/tree.h>

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <functional>
#include <limits>
#include <map>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "figure/canvas.h"
#include "figure/svg_canvas.h"

namespace figure_test {

struct svg_element {
    std::string name;
    std::map<std::string, std::string> attributes;
    std::string text;

    std::string attribute(const std::string& key) const {
        auto found = attributes.find(key);
        return found == attributes.end() ? std::string() : found->second;
    }
    double number(const std::string& key) const {
        std::string value = attribute(key);
        return value.empty() ? std::numeric_limits<double>::quiet_NaN() : std::stod(value);
    }
    std::string role() const { return attribute("class"); }
    std::vector<figure::point> points() const {
        std::vector<figure::point> out;
        std::istringstream in(attribute("points"));
        for (std::string pair; in >> pair;) {
            std::size_t comma = pair.find(',');
            out.push_back({std::stod(pair.substr(0, comma)), std::stod(pair.substr(comma + 1))});
        }
        return out;
    }
    // The middle of a rectangle, circle or line, a text's anchor point; the mean of a polygon's points.
    figure::point middle() const {
        if (name == "rect") return {number("x") + number("width") / 2, number("y") + number("height") / 2};
        if (name == "circle") return {number("cx"), number("cy")};
        if (name == "text") return {number("x"), number("y")};
        if (name == "line") return {(number("x1") + number("x2")) / 2, (number("y1") + number("y2")) / 2};
        figure::point sum;
        std::vector<figure::point> ps = points();
        for (figure::point p : ps) sum.x += p.x, sum.y += p.y;
        return {sum.x / static_cast<double>(ps.size()), sum.y / static_cast<double>(ps.size())};
    }
};

struct svg_read {
    bool ok = false;
    std::string error;
    std::string root;  // the root element's name
    std::vector<svg_element> elements;

    std::vector<svg_element> with_role(std::string_view role) const {
        std::vector<svg_element> out;
        for (const svg_element& e : elements) {
            if (e.role() == role) out.push_back(e);
        }
        return out;
    }
    std::vector<std::string> texts(std::string_view role) const {
        std::vector<std::string> out;
        for (const svg_element& e : with_role(role)) out.push_back(e.text);
        return out;
    }
    const svg_element* text_element(std::string_view text) const {
        for (const svg_element& e : elements) {
            if ((e.name == "text" || e.name == "title") && e.text == text) return &e;
        }
        return nullptr;
    }
};

inline void collect_errors(void* context, const char* message, ...) {
    char text[1024];
    va_list args;
    va_start(args, message);
    std::vsnprintf(text, sizeof text, message, args);
    va_end(args);
    static_cast<std::string*>(context)->append(text);
}

inline void walk(xmlNode* node, std::vector<svg_element>& out) {
    for (xmlNode* n = node; n != nullptr; n = n->next) {
        if (n->type != XML_ELEMENT_NODE) continue;
        svg_element e;
        e.name = reinterpret_cast<const char*>(n->name);
        for (xmlAttr* a = n->properties; a != nullptr; a = a->next) {
            xmlChar* value = xmlNodeListGetString(n->doc, a->children, 1);
            std::string key = reinterpret_cast<const char*>(a->name);
            if (a->ns != nullptr && a->ns->prefix != nullptr)
                key = std::string(reinterpret_cast<const char*>(a->ns->prefix)) + ":" + key;
            e.attributes[key] = value == nullptr ? "" : reinterpret_cast<const char*>(value);
            xmlFree(value);
        }
        if (e.name == "text" || e.name == "title") {
            xmlChar* content = xmlNodeGetContent(n);
            e.text = content == nullptr ? "" : reinterpret_cast<const char*>(content);
            xmlFree(content);
        }
        out.push_back(std::move(e));
        walk(n->children, out);
    }
}

// Parses strictly: any well-formedness error (an unescaped '<' or '&', a control byte, bad
// UTF-8) leaves ok false with libxml2's messages.
inline svg_read read_svg(const std::string& xml) {
    svg_read r;
    xmlSetGenericErrorFunc(&r.error, collect_errors);
    xmlDoc* doc = xmlReadMemory(xml.data(), static_cast<int>(xml.size()), "figure.svg", nullptr, XML_PARSE_NONET);
    xmlSetGenericErrorFunc(nullptr, nullptr);
    if (doc == nullptr) return r;
    xmlNode* root = xmlDocGetRootElement(doc);
    r.ok = root != nullptr && r.error.empty();
    if (root != nullptr) {
        r.root = reinterpret_cast<const char*>(root->name);
        walk(root, r.elements);
    }
    xmlFreeDoc(doc);
    return r;
}

// The SVG of a drawing on a page of width x height mm, read back.
inline svg_read drawn(const std::function<void(figure::canvas&)>& draw, double width = 160, double height = 100) {
    figure::canvas c;
    c.width = width;
    c.height = height;
    draw(c);
    return read_svg(figure::svg_document(c));
}

// Elements sorted top to bottom.
inline std::vector<svg_element> by_height(std::vector<svg_element> elements) {
    std::stable_sort(elements.begin(), elements.end(),
                     [](const svg_element& a, const svg_element& b) { return a.middle().y < b.middle().y; });
    return elements;
}

}  // namespace figure_test
