/*
 * Exercises XMLOperations from text to parsed document and back: turning child tags into records
 * and name lists, escaping attribute values, reporting parse failures and loading files by name.
 * The loading test swaps the global document folder for a temporary one through DataFolder, which
 * restores the earlier folder when it goes out of scope. Callbacks serve as evidence, recording
 * the root name of what was loaded or raising a flag if they run at all.
 */
#include "brenvale/utils/XMLOperations.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "brenvale/views/valueEditors/ValueCodec.h"
#include "support/TempFolder.h"

using brenvale::utils::XMLOperations;

namespace {

// A failed parse is recorded with EXPECT, since a fatal ASSERT cannot be used in a function that
// returns a value. The test then goes on with whatever document resulted.
pugi::xml_document parsed(const std::string& text) {
    pugi::xml_document doc;
    EXPECT_TRUE(XMLOperations::parse(text, doc)) << text;
    return doc;
}

// A data folder of its own, the document folder while the test runs.
class DataFolder {
public:
    DataFolder() {
        std::filesystem::create_directories(root() / "data" / "sub");
        // The earlier folder must be read before the next line replaces it, or the destructor
        // would have nothing to restore.
        previous_ = XMLOperations::documentFolder().root();
        XMLOperations::setDocumentFolder(root() / "data");
    }
    // The destructor body runs before the members are destroyed, so the document folder has
    // stopped pointing at folder_ by the time that goes away.
    ~DataFolder() { XMLOperations::setDocumentFolder(previous_); }
    void write(const std::string& name, const std::string& text) const {
        // Binary mode keeps line ends as given. The stream is a temporary, so it is closed at the
        // end of the statement and the file is complete before a test loads it.
        std::ofstream(root() / "data" / name, std::ios::binary) << text;
    }
    const std::filesystem::path& root() const { return folder_.path(); }

private:
    support::TempFolder folder_{"xmlops"};
    std::filesystem::path previous_;
};

}  // namespace

TEST(XMLOperations, TagsToObjectAndArray) {
    // The comment and the loose text between the tags must appear in neither result. The record
    // holds one entry per tag name, in order of first appearance, while the array keeps the
    // repeated "wood".
    const auto doc = parsed(
        "<materials><wood density='0.7' friction='1'/><!-- note --><rock/>text<wood "
        "elasticity='0.2'/></materials>");
    const auto tags = XMLOperations::xmlTagsToObject(doc);
    ASSERT_TRUE(tags.isRecord());
    std::vector<std::string> keys;
    for (const auto& [key, value] : tags.record()) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"wood", "rock"}));
    // The second "wood" replaces the first one whole.
    const auto& wood = tags.record().get("wood").record();
    // One attribute is left because density and friction went with the first "wood". A merge of
    // the two would give three.
    EXPECT_EQ(wood.size(), 1u);
    EXPECT_EQ(wood.get("elasticity").text(), "0.2");
    EXPECT_TRUE(tags.record().get("rock").record().empty());
    EXPECT_EQ(XMLOperations::xmlTagsToArray(doc), (std::vector<std::string>{"wood", "rock", "wood"}));

    const pugi::xml_document empty;
    EXPECT_TRUE(XMLOperations::xmlTagsToObject(empty).record().empty());
    EXPECT_TRUE(XMLOperations::xmlTagsToArray(empty).empty());
}

TEST(XMLOperations, EscapedAttributesReadBackUnchanged) {
    const std::string texts[] = {
        "say \"hi\"", "a<b>c",         "fish & chips",   "&amp; stays", "line\nbreak",
        "tab\there",  "cr\rand\r\nlf", "  two  blanks ", "it's",        "{text:'RESET PROGRESS?', size:25}",
        "",           "caf\xc3\xa9",
    };
    for (const auto& text : texts) {
        const std::string escaped = XMLOperations::escapeAttribute(text);
        // Raw line breaks and tabs are checked as well as markup, because an XML parser turns them
        // into blanks inside an attribute value. Written as character references they survive the
        // reading below.
        EXPECT_EQ(escaped.find_first_of("<>\"\n\r\t"), std::string::npos) << escaped;
        const auto doc = parsed("<e v=\"" + escaped + "\"/>");
        EXPECT_EQ(doc.document_element().attribute("v").value(), text) << escaped;
    }
    EXPECT_EQ(brenvale::views::valueEditors::attributeText("text", "a\"b\n"), " text=\"a&quot;b&#10;\"");
}

TEST(XMLOperations, ParseReportsFailure) {
    pugi::xml_document doc;
    EXPECT_FALSE(XMLOperations::parse("<a><b></a>", doc));
    // After the mismatched tags, the document must not keep a partly built root.
    EXPECT_FALSE(doc.document_element());
    EXPECT_FALSE(XMLOperations::parse("", doc));
    EXPECT_FALSE(XMLOperations::parse("just text", doc));
    EXPECT_TRUE(XMLOperations::parse("<a/>", doc));
}

TEST(XMLOperations, LoadXMLReadsFromTheDataFolderOnly) {
    const DataFolder folder;
    folder.write("materials.xml", "<materials><wood density='0.7'/></materials>");
    folder.write("broken.xml", "<materials><wood>");
    folder.write("sub/inner.xml", "<inner/>");
    // This file lies next to the data folder, so "../outside.xml" names something that exists. Its
    // refusal below is thus due to the path and not to a missing file.
    std::ofstream(folder.root() / "outside.xml") << "<outside/>";

    std::vector<std::string> loaded;
    const auto record = [&](const pugi::xml_document& doc) {
        loaded.emplace_back(doc.document_element().name());
    };
    XMLOperations::loadXML("materials.xml", record);
    EXPECT_EQ(loaded, (std::vector<std::string>{"materials"}));

    loaded.clear();
    for (const char* name : {"", "broken.xml", "missing.xml", "sub", "sub/inner.xml", "sub\\inner.xml",
                             "../outside.xml", "..", "materials.xml/"})
        XMLOperations::loadXML(name, record);
    // The message is evaluated only if the check fails, so front() is not called on an empty
    // vector.
    EXPECT_TRUE(loaded.empty()) << loaded.front();
}

TEST(XMLOperations, SaveAndPickNeverCallBack) {
    bool called = false;
    const auto doc = parsed("<scene/>");
    XMLOperations::saveXML(
        "level.xml", doc, [&](const std::string&) { called = true; }, [&] { called = true; });
    // An empty callback must be accepted too.
    XMLOperations::saveXML("level.xml", doc, nullptr);
    XMLOperations::getXML([&](const pugi::xml_document&, const std::string&) { called = true; },
                          [&] { called = true; });
    EXPECT_FALSE(called);
}
