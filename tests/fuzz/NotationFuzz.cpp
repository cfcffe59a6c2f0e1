// Arbitrary bytes as attribute texts and documents: every reader must end, stay inside
// its text, and keep the few promises below.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "brenvale/utils/DataOperations.h"
#include "brenvale/utils/XMLOperations.h"

using brenvale::utils::DataOperations;
using brenvale::utils::XMLOperations;
using platform::reflect::Record;
using platform::reflect::Value;

namespace {

// Aborting rather than using assert keeps the checks in builds with NDEBUG, and the fuzzer records
// an abort as a crash together with its input.
void require(bool condition) {
    if (!condition) std::abort();
}

void notation(const std::string& text) {
    require(DataOperations::stringToObject(text).isRecord());
    const Value list = DataOperations::stringToArray(text);
    const size_t commas = static_cast<size_t>(std::count(text.begin(), text.end(), ','));
    // Each comma parts two elements and empty ones are kept, so "a,,b" must give three. Only the
    // empty text gives an empty list.
    require(list.list().size() == (text.empty() ? 0 : commas + 1));
    DataOperations::stringToTypedVariable(text);

    const Value held[] = {Value(), Value(int32_t{1}), Value(0.5), Value(true), Value("text")};
    for (const Value& h : held) {
        // A fresh record for each held value, so one assignment cannot change the kind the next
        // one meets. For the none value the field is left absent, and only survival is checked.
        Record target;
        if (!h.isNone()) target.set("field", h);
        DataOperations::setInstanceVariableValue(target, "field", text);
        const Value now = target.get("field");
        // The kind already held decides the kind after the write: a field holding a number or a
        // bool must still hold one, however unreadable the text.
        if (h.isNumeric()) require(now.isNumber());
        if (h.isBool()) require(now.isBool());
    }
}

void xml(const std::string& text) {
    pugi::xml_document doc;
    if (XMLOperations::parse(text, doc)) {
        const Value tags = XMLOperations::xmlTagsToObject(doc);
        // Tags of one name may share a key in the record, so it can be smaller than the array but
        // not larger.
        require(tags.record().size() <= XMLOperations::xmlTagsToArray(doc).size());
        Record config;
        DataOperations::setInstanceVariablesFromObject(tags.record(), config, true);
    }
    // XML cannot carry a NUL character; every other text must read back as it was.
    if (text.find('\0') != std::string::npos) return;
    pugi::xml_document attribute;
    require(XMLOperations::parse("<e v=\"" + XMLOperations::escapeAttribute(text) + "\"/>", attribute));
    require(text == attribute.document_element().attribute("v").value());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    notation(text);
    xml(text);
    return 0;
}
