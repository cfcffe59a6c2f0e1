/*
 * Pins down the text form of a TextHandler and what survives reading, copying, comparing and
 * assigning it. The round-trip tests start from one filled handler, change a field and send it
 * through serialize, an XML parser and deserialize, so the escaping is tested along with the
 * notation. Comparison doubles as the check on round trips, which works only while fieldWidth is a
 * number. The last two tests separate the style fields from the drawing state that a handler also
 * carries.
 */
#include "brenvale/views/valueEditors/TextHandlerValueEditor.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <pugixml.hpp>
#include <string>

#include "brenvale/components/DynamicText.h"
#include "brenvale/objects/TextHandler.h"

namespace brenvale::views::valueEditors {
namespace {

using objects::TextHandler;
using Editor = TextHandlerValueEditor;

std::shared_ptr<TextHandler> style(const std::string& text) {
    auto h = std::make_shared<TextHandler>();
    h->font = "TAVERLIN_SANDOME";
    h->color = 16777215;
    h->size = 25;
    h->bold = true;
    h->italic = true;
    h->align = "left";
    // A fresh handler has NaN here, and compare finds NaN unequal even to itself, so the
    // round-trip checks need a real number.
    h->fieldWidth = 0;
    h->text = text;
    return h;
}

std::shared_ptr<TextHandler> handlerOf(const Value& v) {
    return v.objectAs<TextHandler>();
}

// The attribute's value as a document reader hands it to deserialize.
std::string attributeValue(const std::string& serialized) {
    // serialize returns a leading space, the name and the quoted value, so the result fits
    // straight after the element name. Parsing undoes the XML escapes. For an empty Value the
    // element has no attribute, and pugixml then gives an empty string.
    pugi::xml_document doc;
    EXPECT_TRUE(doc.load_string(("<e" + serialized + "/>").c_str())) << serialized;
    return doc.document_element().attribute("textHandler").value();
}

Value roundTrip(const Value& v) {
    return Editor::deserialize(attributeValue(Editor::serialize("textHandler", v)));
}

TEST(TextHandlerValueEditorTest, WritesTheNineFieldsInTheirOrderWithTheTextLast) {
    EXPECT_EQ(attributeValue(Editor::serialize("textHandler", style("RESET PROGRESS?"))),
              "{font:'TAVERLIN_SANDOME',color:'16777215',size:'25',bold:'true',italic:'true',align:'left',"
              "html:'false',fieldWidth:'0',text:'RESET PROGRESS?'}");
    // A fresh handler: unset texts are empty and fieldWidth is NaN.
    EXPECT_EQ(Editor::serialize("textHandler", std::make_shared<TextHandler>()),
              " textHandler=\"{font:'',color:'0',size:'0',bold:'false',italic:'false',align:'',html:'false',"
              "fieldWidth:'NaN',text:''}\"");
    // No object means no attribute, unlike a fresh handler, which still writes its nine keys.
    EXPECT_EQ(Editor::serialize("textHandler", Value()), "");
}

TEST(TextHandlerValueEditorTest, StylesReadBackAsWritten) {
    struct Case {
        const char* what;
        std::function<void(TextHandler&)> change;
    };
    // The backslash n case holds two characters, a backslash and the letter n, not a line feed,
    // which XML attribute parsing would turn into a space. The largest colour, 4294967295, does
    // not fit a signed 32-bit integer, so it has to be read through an unsigned or wider type.
    const Case cases[] = {
        {"shipped", [](TextHandler&) {}},
        {"comma in the text", [](TextHandler& h) { h.text = "ONE, TWO, THREE"; }},
        {"line breaks as backslash n", [](TextHandler& h) { h.text = "DAY 1\\nDEFEND"; }},
        {"quote, less-than and ampersand", [](TextHandler& h) { h.text = "say \"hi\" <b> & 'bye'"; }},
        {"colour and size", [](TextHandler& h) { h.color = 0xFF412E, h.size = 30; }},
        {"largest colour", [](TextHandler& h) { h.color = 0xFFFFFFFF; }},
        {"flags off, html on", [](TextHandler& h) { h.bold = false, h.italic = false, h.html = true; }},
        {"centred", [](TextHandler& h) { h.align = "center"; }},
        {"fractional fieldWidth", [](TextHandler& h) { h.fieldWidth = 200.5; }},
        {"negative size", [](TextHandler& h) { h.size = -4; }},
    };
    for (const Case& c : cases) {
        auto h = style("RESET PROGRESS?");
        c.change(*h);
        const Value back = roundTrip(h);
        EXPECT_TRUE(Editor::compare(back, h)) << c.what << ": " << Editor::serialize("t", back);
        EXPECT_EQ(handlerOf(back)->text, h->text) << c.what;
    }
}

TEST(TextHandlerValueEditorTest, TextsHoldingTrueOrFalseReadBackAsTheWord) {
    struct Case {
        const char* text;
        const char* read;
    };
    // A quoted value that contains the lower-case word true or false reads back as that word
    // alone: falsehood becomes false and untrue becomes true. The match is case-sensitive, so TRUE
    // stays whole.
    const Case cases[] = {
        {"IT IS true", "true"}, {"falsehood", "false"}, {"untrue", "true"}, {"TRUE", "TRUE"}};
    for (const Case& c : cases) EXPECT_EQ(handlerOf(roundTrip(style(c.text)))->text, c.read) << c.text;

    // The rule is not special to the text key: a font name goes through the same reduction, here
    // from truetype to true.
    auto h = style("x");
    h->font = "truetype";
    EXPECT_EQ(handlerOf(roundTrip(h))->font, "true");
}

TEST(TextHandlerValueEditorTest, MissingKeysLeaveTheFieldsEmpty) {
    const auto h = handlerOf(Editor::deserialize("{size:'30',bold:'true',text:'HI'}"));
    EXPECT_EQ(h->size, 30);
    EXPECT_TRUE(h->bold);
    EXPECT_EQ(h->text, "HI");
    EXPECT_EQ(h->font, "");
    EXPECT_EQ(h->align, "");
    EXPECT_EQ(h->color, 0u);
    EXPECT_FALSE(h->italic);
    EXPECT_FALSE(h->html);
    // A missing fieldWidth stays NaN rather than 0, so a handler read without that key equals no
    // other under compare.
    EXPECT_TRUE(std::isnan(h->fieldWidth));

    const auto empty = handlerOf(Editor::deserialize("{}"));
    EXPECT_EQ(empty->text, "");
    EXPECT_EQ(empty->size, 0);

    // Colours are numbers in any of the notation's forms; sizes are cut to whole numbers.
    const auto hex = handlerOf(Editor::deserialize("{color:'0xFF412E',size:'22.7'}"));
    EXPECT_EQ(hex->color, 0xFF412Eu);
    EXPECT_EQ(hex->size, 22);
}

TEST(TextHandlerValueEditorTest, CompareTestsAllNineFieldsAndANaNWidthEqualsNothing) {
    const auto base = style("A");
    EXPECT_TRUE(Editor::compare(base, style("A")));
    // One change for each of the nine fields, so a field dropped from the comparison makes exactly
    // one of these cases fail.
    const std::function<void(TextHandler&)> changes[] = {
        [](TextHandler& h) { h.text = "B"; },      [](TextHandler& h) { h.font = "other"; },
        [](TextHandler& h) { h.color = 1; },       [](TextHandler& h) { h.size = 24; },
        [](TextHandler& h) { h.bold = false; },    [](TextHandler& h) { h.italic = false; },
        [](TextHandler& h) { h.align = "right"; }, [](TextHandler& h) { h.html = true; },
        [](TextHandler& h) { h.fieldWidth = 1; },
    };
    for (std::size_t i = 0; i < std::size(changes); ++i) {
        auto other = style("A");
        changes[i](*other);
        EXPECT_FALSE(Editor::compare(base, other)) << "change " << i;
    }
    auto unset = style("A");
    unset->fieldWidth = std::numeric_limits<double>::quiet_NaN();
    // The same object on both sides still differs, because compare goes by the field values and
    // NaN is not equal to NaN.
    EXPECT_FALSE(Editor::compare(unset, unset));
    EXPECT_FALSE(Editor::compare(base, Value()));
}

TEST(TextHandlerValueEditorTest, CopiesAreNewHandlersWithoutDrawingState) {
    auto h = style("A");
    // Both are set on the source so that finding them null on the copy proves they were left out.
    h->renderData = std::make_shared<objects::RenderData>();
    h->textChangedSignal = std::make_shared<TextHandler::TextChangedSignal>();
    const auto copy = handlerOf(Editor::copy(h));
    ASSERT_TRUE(copy);
    EXPECT_NE(copy, h);
    EXPECT_TRUE(Editor::compare(copy, h));
    EXPECT_FALSE(copy->renderData);
    EXPECT_FALSE(copy->textChangedSignal);
    copy->text = "B";
    EXPECT_EQ(h->text, "A");
    EXPECT_TRUE(Editor::copy(Value()).isNone());
}

// setTo writes into the handler the target already owns, so others holding that pointer see the
// new style. The render data stays and the signal is not raised, so listeners get no notice of the
// new text.
TEST(TextHandlerValueEditorTest, SetToRestylesTheTargetsHandlerWithoutARedraw) {
    components::DynamicText target;
    const auto own = target.textHandler;
    own->renderData = std::make_shared<objects::RenderData>();
    const auto drawable = own->renderData;
    own->textChangedSignal = std::make_shared<TextHandler::TextChangedSignal>();
    int raised = 0;
    own->textChangedSignal->add(&raised, [&](const std::shared_ptr<TextHandler>&) { ++raised; });

    Editor::setTo(target, "textHandler", style("POOLED"));
    EXPECT_EQ(target.textHandler, own);
    EXPECT_EQ(own->text, "POOLED");
    EXPECT_EQ(own->size, 25);
    EXPECT_EQ(own->renderData, drawable);
    EXPECT_EQ(raised, 0);

    // With no handler to fill, setTo has to put one into the field.
    target.textHandler = nullptr;
    Editor::setTo(target, "textHandler", style("NEW"));
    ASSERT_TRUE(target.textHandler);
    EXPECT_EQ(target.textHandler->text, "NEW");
}

}  // namespace
}  // namespace brenvale::views::valueEditors
