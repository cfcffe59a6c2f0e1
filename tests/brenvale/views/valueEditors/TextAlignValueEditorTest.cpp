/*
 * Checks how a text alignment word is written as an attribute, read back, copied, compared and put
 * into another object's field. The helpers wrap a word in a Value and take it out again, so the
 * tests can compare plain strings. The last test needs a reflected owner, which Holder supplies,
 * because setTo is given the field by its name.
 */
#include "brenvale/views/valueEditors/TextAlignValueEditor.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "brenvale/objects/TextAlign.h"
#include "platform/reflect/ClassBuilder.h"

namespace brenvale::views::valueEditors {
namespace {

using objects::TextAlign;
using Editor = TextAlignValueEditor;

Value align(const std::string& word) {
    auto a = std::make_shared<TextAlign>();
    a->value = word;
    return a;
}

// The object is dereferenced unchecked, so the Value must hold a TextAlign; an empty Value must
// not be passed.
std::string wordOf(const Value& v) {
    return v.objectAs<TextAlign>()->value;
}

// A holder of a TextAlign field, as a component of the game has one.
class Holder : public platform::reflect::Object {
    BV_REFLECT(Holder)
public:
    std::shared_ptr<TextAlign> align = std::make_shared<TextAlign>();
};

const platform::reflect::ClassInfo& Holder::staticClass() {
    static const platform::reflect::ClassInfo info =
        platform::reflect::ClassBuilder<Holder>("test::Holder").field("align", &Holder::align).build();
    return info;
}

TEST(TextAlignValueEditorTest, WritesTheWordAndNullWhenUnset) {
    struct Case {
        Value value;
        const char* attribute;
    };
    // An empty word and an empty Value differ: the first writes the literal null, the second
    // writes no attribute at all.
    const Case cases[] = {
        {align("left"), R"( align="left")"},
        {align("center"), R"( align="center")"},
        {align("right"), R"( align="right")"},
        {align(""), R"( align="null")"},
        {Value(), ""},
    };
    for (const Case& c : cases) EXPECT_EQ(Editor::serialize("align", c.value), c.attribute);
}

TEST(TextAlignValueEditorTest, ReadsCopiesAndComparesWords) {
    const Value read = Editor::deserialize("center");
    EXPECT_EQ(wordOf(read), "center");
    EXPECT_EQ(wordOf(Editor::deserialize("middle")), "middle");  // kept as written

    const Value copied = Editor::copy(read);
    EXPECT_NE(copied.object(), read.object());
    EXPECT_TRUE(Editor::compare(copied, read));
    EXPECT_FALSE(Editor::compare(read, align("left")));
    EXPECT_FALSE(Editor::compare(read, Value()));
}

TEST(TextAlignValueEditorTest, SetToGivesTheTargetsOwnValueTheWord) {
    Holder holder;
    // A second reference to the original object, so the check can tell a word written in place
    // from a replaced pointer.
    const auto own = holder.align;
    Editor::setTo(holder, "align", align("right"));
    EXPECT_EQ(holder.align, own);
    EXPECT_EQ(own->value, "right");
}

}  // namespace
}  // namespace brenvale::views::valueEditors
