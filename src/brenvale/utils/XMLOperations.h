#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <pugixml.hpp>

#include "platform/ecs/Signal.h"
#include "platform/host/DocumentFolder.h"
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

    // The folder documents are read from, and written to once saving is on; "data" unless set.
    static void setDocumentFolder(std::filesystem::path folder);
    static const platform::host::DocumentFolder& documentFolder();
    // Reads the named document of the folder and calls onComplete with it. A refused name, a
    // missing file and a text that does not parse call nothing and report nothing.
    static void loadXML(const std::string& fileName, const OnLoaded& onComplete);

    // The host's save facility: with saving on, the document is written to the folder and onDone
    // is called with its name; a refused name or a failed write calls onCancel and says why on
    // standard error. With saving off, as in the game, the callbacks are kept and never called.
    static void saveXML(const std::string& fileName, const pugi::xml_document& doc, OnSaved onDone,
                        OnCancel onCancel = {});
    static void setSaving(bool on);
    // The user's document picker. Without one the callbacks are kept and never called.
    using Picker = std::function<void(OnPicked onLoad, OnCancel onCancel)>;
    static void getXML(OnPicked onLoad, OnCancel onCancel = {});
    static void setPicker(Picker picker);

    // Sent with the name of every document written.
    static platform::ecs::Signal<std::string>& savedSignal();
};

}  // namespace brenvale::utils
