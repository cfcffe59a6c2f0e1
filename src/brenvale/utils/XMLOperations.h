#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <pugixml.hpp>

#include "platform/reflect/Value.h"

namespace brenvale::utils {

// The XML helpers of the documents: element tables, attribute escaping, and the
// editor's document loads and saves.
class XMLOperations {
public:
    using OnLoaded = std::function<void(const pugi::xml_document&)>;
    using OnSaved = std::function<void(const std::string& fileName)>;
    using OnPicked = std::function<void(const pugi::xml_document&, const std::string& fileName)>;
    using OnCancel = std::function<void()>;

    // Each child element of the root as element name to a record of its attributes'
    // texts, in document order; a repeated name replaces the earlier entry whole.
    static platform::reflect::Value xmlTagsToObject(const pugi::xml_document& doc);
    // The names of the root's child elements, in document order.
    static std::vector<std::string> xmlTagsToArray(const pugi::xml_document& doc);

    // The text as it must stand between the double quotes of an attribute. Line breaks
    // and tabs become character references, since a parser turns raw ones into blanks.
    static std::string escapeAttribute(std::string_view text);
    // Parses UTF-8 text into the document; false (and the document empty) when it does not parse.
    static bool parse(std::string_view text, pugi::xml_document& doc);

    // The folder that holds "data/"; "." unless set.
    static void setDocumentRoot(std::string root);
    static const std::string& documentRoot();
    // Reads "<documentRoot>/data/<fileName>" and calls onComplete with the parsed document.
    // A file name that is empty or leaves the folder, a missing file and a text that does
    // not parse call nothing and report nothing.
    static void loadXML(const std::string& fileName, const OnLoaded& onComplete);

    // Hands the document to the host's save facility, or the user's document picker.
    // This build has neither: the callbacks are kept as pending and never called.
    static void saveXML(const std::string& fileName, const pugi::xml_document& doc, OnSaved onDone,
                        OnCancel onCancel = {});
    static void getXML(OnPicked onLoad, OnCancel onCancel = {});
};

}  // namespace brenvale::utils
