/*
 * Converts XML between text, files and records, and carries load, save and pick requests to their
 * callbacks. The document folder, the switches and the parked callbacks sit in one State shared by
 * the whole program, so a setter affects later calls from everywhere. A save request made while
 * saving is off, or a pick without a picker, is parked there instead of carried out.
 */
#include "brenvale/utils/XMLOperations.h"

#include <iostream>
#include <sstream>

namespace brenvale::utils {

using platform::reflect::Value;

namespace {

struct State {
    platform::host::DocumentFolder folder{"data"};
    bool saving = false;
    XMLOperations::Picker picker;
    platform::ecs::Signal<std::string> saved;
    // The completions a save facility or a picker would call once the user is done.
    XMLOperations::OnSaved pendingSaveDone;
    XMLOperations::OnCancel pendingSaveCancel;
    XMLOperations::OnPicked pendingPick;
    XMLOperations::OnCancel pendingPickCancel;
};

// Built at the first call, so it is ready even for code that runs during static initialisation.
State& state() {
    static State s;
    return s;
}

}  // namespace

// Reads one level only: a child "a" with attribute x="1" gives a record under "a" whose x is the
// attribute's text. Deeper elements and text are ignored.
Value XMLOperations::xmlTagsToObject(const pugi::xml_document& doc) {
    Value result = Value::newRecord();
    for (const pugi::xml_node element : doc.document_element().children()) {
        if (element.type() != pugi::node_element) continue;
        Value attributes = Value::newRecord();
        for (const pugi::xml_attribute a : element.attributes()) attributes.record().set(a.name(), a.value());
        result.record().set(element.name(), std::move(attributes));
    }
    return result;
}

// Repeated tags each get an entry, in document order: children a, b, a give three names.
std::vector<std::string> XMLOperations::xmlTagsToArray(const pugi::xml_document& doc) {
    std::vector<std::string> names;
    for (const pugi::xml_node element : doc.document_element().children())
        if (element.type() == pugi::node_element) names.emplace_back(element.name());
    return names;
}

std::string XMLOperations::escapeAttribute(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            // Line breaks and tabs are written as character references because a parser turns raw
            // ones in an attribute into spaces.
            case '\n':
                out += "&#10;";
                break;
            case '\r':
                out += "&#13;";
                break;
            case '\t':
                out += "&#9;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

bool XMLOperations::parse(std::string_view text, pugi::xml_document& doc) {
    const pugi::xml_parse_result result =
        doc.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
    // A failed parse can leave the nodes read before the error; the reset gives the caller an
    // empty document instead of half of one.
    if (!result) doc.reset();
    return static_cast<bool>(result);
}

void XMLOperations::setDocumentFolder(std::filesystem::path folder) {
    state().folder = platform::host::DocumentFolder(std::move(folder));
}

const platform::host::DocumentFolder& XMLOperations::documentFolder() {
    return state().folder;
}

// A file that cannot be read or parsed ends the call without onComplete. The document lives only
// until onComplete returns, so the callback must copy what it keeps.
void XMLOperations::loadXML(const std::string& fileName, const OnLoaded& onComplete) {
    const auto text = documentFolder().read(fileName);
    if (!text) return;
    pugi::xml_document doc;
    if (!parse(*text, doc)) return;
    if (onComplete) onComplete(doc);
}

void XMLOperations::saveXML(const std::string& fileName, const pugi::xml_document& doc, OnSaved onDone,
                            OnCancel onCancel) {
    State& s = state();
    if (!s.saving) {
        // Only one request is parked: a later one replaces both callbacks. The empty lambda keeps
        // the parked completion callable when the caller gave none.
        s.pendingSaveDone = onDone ? std::move(onDone) : OnSaved([](const std::string&) {});
        s.pendingSaveCancel = std::move(onCancel);
        return;
    }
    std::ostringstream text;
    doc.save(text, "", pugi::format_raw | pugi::format_no_declaration);
    const std::string why = s.folder.write(fileName, text.str());
    if (!why.empty()) {
        std::cerr << "save: " << why << '\n';
        if (onCancel) onCancel();
        return;
    }
    // Reached only after a successful write; the signal's listeners hear of it before the caller's
    // own onDone.
    s.saved.dispatch(fileName);
    if (onDone) onDone(fileName);
}

void XMLOperations::setSaving(bool on) {
    state().saving = on;
}

void XMLOperations::getXML(OnPicked onLoad, OnCancel onCancel) {
    State& s = state();
    if (s.picker) return s.picker(std::move(onLoad), std::move(onCancel));
    s.pendingPick = std::move(onLoad);
    s.pendingPickCancel = std::move(onCancel);
}

void XMLOperations::setPicker(Picker picker) {
    state().picker = std::move(picker);
}

platform::ecs::Signal<std::string>& XMLOperations::savedSignal() {
    return state().saved;
}

}  // namespace brenvale::utils
