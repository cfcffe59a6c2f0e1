#include "brenvale/utils/XMLOperations.h"

#include <filesystem>
#include <fstream>
#include <iterator>

namespace brenvale::utils {

using platform::reflect::Value;

namespace {

struct State {
    std::string documentRoot = ".";
    // The completions a save facility or a picker would call once the user is done.
    XMLOperations::OnSaved pendingSaveDone;
    XMLOperations::OnCancel pendingSaveCancel;
    XMLOperations::OnPicked pendingPick;
    XMLOperations::OnCancel pendingPickCancel;
};

State& state() {
    static State s;
    return s;
}

// The name comes from the editor's user: it must name a file inside the data folder.
bool isPlainFileName(const std::string& name) {
    return !name.empty() && name.find('/') == std::string::npos && name.find('\\') == std::string::npos &&
           name.find("..") == std::string::npos;
}

}  // namespace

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
    if (!result) doc.reset();
    return static_cast<bool>(result);
}

void XMLOperations::setDocumentRoot(std::string root) {
    state().documentRoot = std::move(root);
}

const std::string& XMLOperations::documentRoot() {
    return state().documentRoot;
}

void XMLOperations::loadXML(const std::string& fileName, const OnLoaded& onComplete) {
    if (!isPlainFileName(fileName)) return;
    const std::filesystem::path path = std::filesystem::path(documentRoot()) / "data" / fileName;
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) return;
    std::ifstream in(path, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return;
    pugi::xml_document doc;
    if (!parse(text, doc)) return;
    if (onComplete) onComplete(doc);
}

void XMLOperations::saveXML(const std::string& fileName, const pugi::xml_document& doc, OnSaved onDone,
                            OnCancel onCancel) {
    State& s = state();
    s.pendingSaveDone = onDone ? std::move(onDone) : OnSaved([](const std::string&) {});
    s.pendingSaveCancel = std::move(onCancel);
}

void XMLOperations::getXML(OnPicked onLoad, OnCancel onCancel) {
    State& s = state();
    s.pendingPick = std::move(onLoad);
    s.pendingPickCancel = std::move(onCancel);
}

}  // namespace brenvale::utils
