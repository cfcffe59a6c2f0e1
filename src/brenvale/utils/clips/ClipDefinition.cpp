/*
 * Reads a clip's XML document into the definition its instances share. parseClipDefinition()
 * checks the root and passes it to readTimeline(), which reads the elements, orders the labels and
 * settles the timeline's length. A child element carries a timeline of its own, so readChild()
 * calls readTimeline() again and definitions nest as the elements do. Attributes are read through
 * Element, which refuses unknown names and malformed values; failures leave as ClipError and no
 * partial definition is returned.
 */
#include "brenvale/utils/clips/ClipDefinition.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <initializer_list>

#include "brenvale/utils/clips/ClipError.h"

namespace brenvale::utils::clips {

namespace {

// Attribute readers: a misspelt name or an unreadable number is an authoring mistake that
// would otherwise show as a silently misplaced picture, so both are errors.
class Element {
public:
    // The list must name every attribute the reading function asks for: one that is read but not
    // listed makes each document using it fail here.
    Element(const pugi::xml_node& node, std::initializer_list<std::string_view> allowed) : node_(node) {
        for (const auto& attribute : node.attributes())
            if (std::find(allowed.begin(), allowed.end(), std::string_view(attribute.name())) ==
                allowed.end())
                fail(std::string("unknown attribute \"") + attribute.name() + "\"");
    }

    // Being noreturn is what lets flag() and alignment() end in a call to it without returning a
    // value.
    [[noreturn]] void fail(const std::string& what) const {
        throw ClipError("clip document, <" + std::string(node_.name()) + "> at offset " +
                        std::to_string(node_.offset_debug()) + ": " + what);
    }

    // Tests whether the attribute is there, not whether it has text: x="" counts as present, so
    // number() refuses it instead of using the fallback.
    bool has(const char* name) const { return !node_.attribute(name).empty(); }
    std::string text(const char* name, const std::string& fallback = {}) const {
        return has(name) ? node_.attribute(name).value() : fallback;
    }
    std::string required(const char* name) const {
        if (!has(name)) fail(std::string("missing attribute \"") + name + "\"");
        return text(name);
    }

    double number(const char* name, double fallback) const {
        if (!has(name)) return fallback;
        const char* value = node_.attribute(name).value();
        char* end = nullptr;
        // strtod sets errno on a range error but does not clear it on success, so an older error
        // would otherwise be blamed on this value.
        errno = 0;
        const double result = std::strtod(value, &end);
        // The first test catches text with no number at its start, the second leftovers as in
        // "12px", the third values out of range such as "1e999".
        if (end == value || *end != '\0' || errno != 0) fail(std::string("\"") + name + "\" is no number");
        return result;
    }

    int integer(const char* name, int fallback) const {
        const double value = number(name, fallback);
        // Whole numbers may be written as decimals: "3.0" passes as 3, while "2.5" is refused.
        if (value != static_cast<int>(value)) fail(std::string("\"") + name + "\" is no whole number");
        return static_cast<int>(value);
    }

    // "0x" followed by hexadecimal digits, or decimal.
    std::uint32_t colour(const char* name, std::uint32_t fallback) const {
        if (!has(name)) return fallback;
        const std::string value = text(name);
        char* end = nullptr;
        const unsigned long result = std::strtoul(value.c_str(), &end, 0);
        // The limit keeps colours to 24 bits, so "0x1000000" is refused; so is "#FF8000", where
        // reading stops at the first character.
        if (value.empty() || *end != '\0' || result > 0xFFFFFFu)
            fail(std::string("\"") + name + "\" is no colour");
        return static_cast<std::uint32_t>(result);
    }

    bool flag(const char* name, bool fallback) const {
        if (!has(name)) return fallback;
        const std::string value = text(name);
        if (value == "true") return true;
        if (value == "false") return false;
        fail(std::string("\"") + name + "\" is neither true nor false");
    }

    // "3", "2-5" or "2-" (to the end of the timeline).
    FrameRange range(const char* name) const {
        // Without the attribute the item shows on every frame, from 1 on.
        if (!has(name)) return {};
        const std::string value = text(name);
        FrameRange range;
        char* end = nullptr;
        // For "2-5" this reads 2 and leaves end on the dash; the part after the dash is read
        // separately below. A lone "-3" is read as a negative number and refused by the check on
        // first, and "5-2" by the check on last.
        range.first = static_cast<int>(std::strtol(value.c_str(), &end, 10));
        if (end == value.c_str()) fail(std::string("\"") + name + "\" is no frame range");
        if (*end == '\0') {
            range.last = range.first;
        } else if (*end == '-' && end[1] == '\0') {
            range.last = INT_MAX;
        } else if (*end == '-') {
            const char* start = end + 1;
            range.last = static_cast<int>(std::strtol(start, &end, 10));
            if (end == start || *end != '\0') fail(std::string("\"") + name + "\" is no frame range");
        } else {
            fail(std::string("\"") + name + "\" is no frame range");
        }
        if (range.first < 1 || range.last < range.first)
            fail(std::string("\"") + name + "\" is an empty range");
        return range;
    }

    void scale(double& scaleX, double& scaleY) const {
        // "scale" is the fallback for both axes and either can override it: scale="2" with
        // scaleY="3" gives 2 across and 3 down.
        const double both = number("scale", 1);
        scaleX = number("scaleX", both);
        scaleY = number("scaleY", both);
    }

private:
    pugi::xml_node node_;
};

platform::text::Align alignment(const Element& element) {
    const std::string value = element.text("align", "left");
    if (value == "left") return platform::text::Align::Left;
    if (value == "center") return platform::text::Align::Center;
    if (value == "right") return platform::text::Align::Right;
    element.fail("\"align\" is none of left, center, right");
}

// Declared ahead because readChild() and readTimeline() call each other.
std::shared_ptr<ClipDefinition> readTimeline(const pugi::xml_node& node, int declaredFrames);

PictureDef readPicture(const pugi::xml_node& node) {
    const Element e(node, {"key", "x", "y", "scale", "scaleX", "scaleY", "alpha", "dx", "dy", "on"});
    PictureDef picture;
    // Only the attribute's presence is checked. Whether a drawable of that key exists is asked
    // when the clip is walked, where a missing one is passed over.
    picture.key = e.required("key");
    picture.x = e.number("x", 0);
    picture.y = e.number("y", 0);
    e.scale(picture.scaleX, picture.scaleY);
    picture.alpha = e.number("alpha", 1);
    picture.dx = e.number("dx", 0);
    picture.dy = e.number("dy", 0);
    picture.on = e.range("on");
    return picture;
}

TextDef readText(const pugi::xml_node& node) {
    const Element e(node, {"name", "text", "x", "y", "width", "font", "size", "color", "bold", "italic",
                           "align", "glow", "glowSize", "visible", "on"});
    TextDef text;
    text.name = e.required("name");
    // The attribute wins even when it is empty; otherwise the element's own text is used, which is
    // an empty string if it has none.
    text.text = e.has("text") ? e.text("text") : node.child_value();
    text.x = e.number("x", 0);
    text.y = e.number("y", 0);
    text.width = e.number("width", 0);
    text.style.font = e.text("font");
    text.style.size = e.integer("size", 12);
    text.style.color = e.colour("color", 0);
    text.style.bold = e.flag("bold", false);
    text.style.italic = e.flag("italic", false);
    text.style.align = alignment(e);
    // glowSize takes effect only together with glow. The default of 2 gives the field a display
    // filter, since TextField::hasFilter() asks for a thickness above 0.
    if (e.has("glow")) {
        text.style.glow.color = e.colour("glow", 0);
        text.style.glow.thickness = e.integer("glowSize", 2);
    }
    text.visible = e.flag("visible", true);
    text.on = e.range("on");
    return text;
}

ChildDef readChild(const pugi::xml_node& node) {
    const Element e(node,
                    {"name", "x", "y", "scale", "scaleX", "scaleY", "visible", "frame", "frames", "on"});
    ChildDef child;
    child.name = e.required("name");
    child.x = e.number("x", 0);
    child.y = e.number("y", 0);
    e.scale(child.scaleX, child.scaleY);
    child.visible = e.flag("visible", true);
    child.frame = e.integer("frame", 1);
    child.on = e.range("on");
    // The same node serves twice: its attributes place the instance, its child elements fill the
    // nested timeline. The length is known only after this call, so the check on frame has to
    // follow it.
    child.clip = readTimeline(node, e.integer("frames", 0));
    if (child.frame < 1 || child.frame > child.clip->totalFrames)
        e.fail("\"frame\" lies outside the timeline");
    return child;
}

FrameRange rangeOf(const ItemDef& item) {
    // Works for each kind of item because they all have a member named on; a new kind in ItemDef
    // needs one too.
    return std::visit([](const auto& def) { return def.on; }, item);
}

std::shared_ptr<ClipDefinition> readTimeline(const pugi::xml_node& node, int declaredFrames) {
    auto clip = std::make_shared<ClipDefinition>();
    for (const auto& element : node.children()) {
        // Text between the elements also appears as child nodes and is skipped.
        if (element.type() != pugi::node_element) continue;
        const std::string_view kind = element.name();
        if (kind == "label") {
            const Element e(element, {"name", "frame"});
            clip->labels.push_back({e.required("name"), e.integer("frame", 1)});
            if (clip->labels.back().frame < 1) e.fail("\"frame\" is below 1");
        } else if (kind == "picture") {
            clip->items.emplace_back(readPicture(element));
        } else if (kind == "text") {
            clip->items.emplace_back(readText(element));
        } else if (kind == "child") {
            clip->items.emplace_back(readChild(element));
        } else {
            throw ClipError("clip document: unknown element <" + std::string(kind) + ">");
        }
    }
    // Stable, so labels on the same frame keep document order. Clip::gotoAndStop() takes the first
    // match, which for a repeated name is its earliest frame.
    std::stable_sort(clip->labels.begin(), clip->labels.end(),
                     [](const FrameLabel& a, const FrameLabel& b) { return a.frame < b.frame; });

    // Without a declared length the timeline runs to the last frame anything names.
    int frames = std::max(1, declaredFrames);
    if (declaredFrames <= 0) {
        for (const auto& label : clip->labels) frames = std::max(frames, label.frame);
        for (const auto& item : clip->items) {
            const FrameRange on = rangeOf(item);
            // An open range counts by its first frame, as INT_MAX would otherwise become the
            // length. A label on 4 with items on "2-7" and "9-" gives 9 frames.
            frames = std::max(frames, on.last == INT_MAX ? on.first : on.last);
        }
    }
    // Can only fail with a declared length, since the computed one already covers the labels.
    // Items reaching past the end are accepted; their extra frames are simply not reached.
    for (const auto& label : clip->labels)
        if (label.frame > frames)
            throw ClipError("clip document: label \"" + label.name + "\" lies beyond the last frame");
    clip->totalFrames = frames;
    return clip;
}

}  // namespace

std::shared_ptr<const ClipDefinition> parseClipDefinition(std::string_view xml) {
    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_buffer(xml.data(), xml.size());
    if (!parsed) throw ClipError(std::string("clip document does not parse: ") + parsed.description());
    const pugi::xml_node root = document.document_element();
    if (std::string_view(root.name()) != "clip")
        throw ClipError("clip document: the root element is not <clip>");
    const Element e(root, {"frames"});
    // The definition holds its own strings, so neither the document nor the caller's buffer has to
    // outlive this call.
    return readTimeline(root, e.integer("frames", 0));
}

}  // namespace brenvale::utils::clips
