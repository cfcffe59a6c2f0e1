/*
 * Checks how a script key travels between a Value holding a Script and its text form, and how it
 * reaches a component. Expectations look at the key and at object identity, because reading,
 * copying and setting must not make two owners share one Script.
 */
#include "brenvale/views/valueEditors/ScriptValueEditor.h"

#include <gtest/gtest.h>

#include <memory>

#include "brenvale/components/Behaviour.h"
#include "brenvale/objects/Script.h"

namespace brenvale::views::valueEditors {
namespace {

using objects::Script;

Value script(const std::string& key) {
    auto s = std::make_shared<Script>();
    s->file = key;
    return s;
}

// The value must hold a Script, as the result of objectAs is dereferenced unchecked.
std::string keyOf(const Value& v) {
    return v.objectAs<Script>()->file;
}

TEST(ScriptValueEditorTest, WritesTheKeyAsPlainText) {
    struct Case {
        Value value;
        const char* attribute;
    };
    // Markup characters are escaped, so a&"b becomes a&amp;&quot;b, and a Value without an object
    // is written as "none".
    const Case cases[] = {
        {script("scripts.btn::DefaultBtnScript"), R"( script="scripts.btn::DefaultBtnScript")"},
        {script("none"), R"( script="none")"},
        {script("a&\"b"), R"( script="a&amp;&quot;b")"},
        {Value(), R"( script="none")"},
    };
    for (const Case& c : cases) EXPECT_EQ(ScriptValueEditor::serialize("script", c.value), c.attribute);
}

TEST(ScriptValueEditorTest, ReadingAndCopyingMakeNewValuesWithTheKey) {
    const Value read = ScriptValueEditor::deserialize("sciprts::ShopButton");
    EXPECT_EQ(keyOf(read), "sciprts::ShopButton");  // kept as written, looked up by its users

    const Value copied = ScriptValueEditor::copy(read);
    EXPECT_EQ(keyOf(copied), "sciprts::ShopButton");
    EXPECT_NE(copied.object(), read.object());
}

TEST(ScriptValueEditorTest, CompareNeverFindsValuesEqual) {
    const Value a = script("scripts::Enemy");
    // Even one object compared with itself counts as different.
    EXPECT_FALSE(ScriptValueEditor::compare(a, a));
    EXPECT_FALSE(ScriptValueEditor::compare(a, script("scripts::Enemy")));
    EXPECT_FALSE(ScriptValueEditor::compare(script("none"), script("none")));
}

TEST(ScriptValueEditorTest, SetToGivesTheTargetsOwnValueTheKey) {
    components::Behaviour target;
    // Kept to show that setTo writes the key into the existing Script; a new one is made when the
    // target has none, as below.
    const auto own = target.script;
    ScriptValueEditor::setTo(target, "script", script("scripts::Enemy"));
    EXPECT_EQ(target.script, own);
    EXPECT_EQ(target.script->file, "scripts::Enemy");

    target.script = nullptr;
    const Value source = script("scripts::Boss");
    ScriptValueEditor::setTo(target, "script", source);
    ASSERT_NE(target.script, nullptr);
    EXPECT_EQ(target.script->file, "scripts::Boss");
    EXPECT_NE(target.script, source.object());
}

}  // namespace
}  // namespace brenvale::views::valueEditors
