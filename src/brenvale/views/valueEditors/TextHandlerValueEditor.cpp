/*
 * Converts a text handler's style to and from a record of quoted fields, and copies, compares and
 * assigns it. serialize joins the fields by hand, while deserialize lets DataOperations parse the
 * text and then picks fields by key, so their order does not matter to it. copyStyle serves both
 * copy and setTo; a field added to the style has to go there and into serialize, deserialize and
 * compare as well.
 */
#include "brenvale/views/valueEditors/TextHandlerValueEditor.h"

#include <limits>
#include <memory>

#include "brenvale/objects/TextHandler.h"
#include "brenvale/utils/DataOperations.h"
#include "platform/reflect/ClassInfo.h"
#include "platform/reflect/NumberText.h"
#include "platform/reflect/Record.h"

namespace brenvale::views::valueEditors {

using objects::TextHandler;
using platform::reflect::Record;

namespace {

const char* word(bool flag) {
    return flag ? "true" : "false";
}

// Touches nothing but the style, so a handler in use keeps its own textChangedSignal when it takes
// another's look.
void copyStyle(const TextHandler& from, TextHandler& to) {
    to.text = from.text;
    to.font = from.font;
    to.color = from.color;
    to.size = from.size;
    to.bold = from.bold;
    to.italic = from.italic;
    to.align = from.align;
    to.html = from.html;
    to.fieldWidth = from.fieldWidth;
}

Value styleOf(const TextHandler& from) {
    auto handler = std::make_shared<TextHandler>();
    copyStyle(from, *handler);
    return handler;
}

// A missing key and a key that holds none both give empty text.
std::string textOf(const Record& record, const std::string& key) {
    const Value* value = record.find(key);
    return value != nullptr && !value->isNone() ? value->toText() : std::string();
}

// The fallback stands in only for a missing key; a key that is present goes through toNumber
// whatever it holds.
double numberOf(const Record& record, const std::string& key, double missing) {
    const Value* value = record.find(key);
    return value != nullptr ? value->toNumber() : missing;
}

// The notation already reads a quoted 'true' or 'false' as a Boolean.
bool flagOf(const Record& record, const std::string& key) {
    const Value* value = record.find(key);
    // toText turns a parsed Boolean back into a word, so flags and plain text take the same path.
    return value != nullptr && utils::DataOperations::stringToBoolean(value->toText());
}

}  // namespace

std::string TextHandlerValueEditor::serialize(const std::string& name, const Value& value) {
    const auto h = value.objectAs<TextHandler>();
    if (!h) return {};
    // color is written in decimal, so 0xFFFFFF becomes '16777215'. fieldWidth is a double and goes
    // through numberToText, since std::to_string would write 200 as '200.000000'.
    const std::string text = "{font:'" + h->font + "',color:'" + std::to_string(h->color) + "',size:'" +
                             std::to_string(h->size) + "',bold:'" + word(h->bold) + "',italic:'" +
                             word(h->italic) + "',align:'" + h->align + "',html:'" + word(h->html) +
                             "',fieldWidth:'" + platform::reflect::numberToText(h->fieldWidth) + "',text:'" +
                             h->text + "'}";
    return attributeText(name, text);
}

Value TextHandlerValueEditor::deserialize(const std::string& text) {
    const Value parsed = utils::DataOperations::stringToObject(text);
    const Record& record = parsed.record();
    auto h = std::make_shared<TextHandler>();
    h->text = textOf(record, "text");
    h->font = textOf(record, "font");
    // The colour passes through a double, which holds every 32-bit whole number exactly, so no
    // digit is lost.
    h->color = platform::reflect::toUint32(numberOf(record, "color", 0));
    h->size = platform::reflect::toInt32(numberOf(record, "size", 0));
    h->bold = flagOf(record, "bold");
    h->italic = flagOf(record, "italic");
    h->align = textOf(record, "align");
    h->html = flagOf(record, "html");
    // NaN keeps a width that was not given apart from a written 0.
    h->fieldWidth = numberOf(record, "fieldWidth", std::numeric_limits<double>::quiet_NaN());
    return h;
}

Value TextHandlerValueEditor::copy(const Value& value) {
    const auto h = value.objectAs<TextHandler>();
    return h ? styleOf(*h) : Value();
}

bool TextHandlerValueEditor::compare(const Value& a, const Value& b) {
    const auto l = a.objectAs<TextHandler>();
    const auto r = b.objectAs<TextHandler>();
    return l && r && l->text == r->text && l->font == r->font && l->color == r->color && l->size == r->size &&
           l->bold == r->bold && l->italic == r->italic && l->align == r->align && l->html == r->html &&
           l->fieldWidth == r->fieldWidth;
}

void TextHandlerValueEditor::setTo(Object& target, const std::string& field, const Value& source) {
    const auto from = source.objectAs<TextHandler>();
    if (!from) return;
    if (const auto held = platform::reflect::getField(target, field).objectAs<TextHandler>())
        copyStyle(*from, *held);
    else
        platform::reflect::setField(target, field, styleOf(*from));
}

}  // namespace brenvale::views::valueEditors
