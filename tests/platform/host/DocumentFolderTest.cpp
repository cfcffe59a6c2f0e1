/*
 * Checks which document names a DocumentFolder accepts, that writes replace whole documents and
 * read back, and that symbolic links are refused. The last two tests work in a TempFolder with the
 * document root one level down in data, so anything escaping the root would land where the test
 * can look for it.
 */
#include "platform/host/DocumentFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "support/TempFolder.h"

using platform::host::DocumentFolder;
namespace fs = std::filesystem;

TEST(DocumentFolder, NamesReachOnlyDocumentsOfTheFolderAndItsConfigFolder) {
    for (const char* good :
         {"level3.xml", "config/prefabs.xml", "config/physMaterials.xml", "a b.xml", "x.y.xml"})
        EXPECT_TRUE(DocumentFolder::validName(good)) << good;
    // Refused are a bare or different extension, parent steps, absolute paths, other or nested
    // folders, leading dots, backslashes, line breaks and colons.
    for (const char* bad :
         {"", ".xml", "level3", "level3.txt", "../level3.xml", "..xml.xml", "sub/level3.xml",
          "config/../a.xml", "config/config/a.xml", "/etc/a.xml", "a\\b.xml", ".hidden.xml", "config/.xml",
          "config/", "a\nb.xml", "c:a.xml", "config"})
        EXPECT_FALSE(DocumentFolder::validName(bad)) << bad;
}

TEST(DocumentFolder, WritesWholeDocumentsAndReadsThemBack) {
    const support::TempFolder temp{"documents"};
    // Nothing here creates data, so the first write has to make it and its config folder.
    const DocumentFolder folder(temp.path() / "data");
    EXPECT_EQ(folder.write("config/prefabs.xml", "<prefabs/>"), "");
    EXPECT_EQ(folder.write("level3.xml", "<level/>"), "");
    EXPECT_EQ(folder.write("level3.xml", "<level><e/></level>"), "");
    EXPECT_EQ(folder.read("level3.xml"), "<level><e/></level>");
    EXPECT_EQ(folder.read("config/prefabs.xml"), "<prefabs/>");
    // Names are relative to the root, and level3.xml appears once although it was written twice.
    EXPECT_EQ(folder.list(), (std::vector<std::string>{"config/prefabs.xml", "level3.xml"}));
    // Nothing but the documents is left behind.
    std::size_t files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(folder.root()))
        if (entry.is_regular_file()) ++files;
    // A temporary file left over from replacing level3.xml would raise this count above 2.
    EXPECT_EQ(files, 2u);

    EXPECT_NE(folder.write("../outside.xml", "<x/>"), "");
    EXPECT_FALSE(fs::exists(temp.path() / "outside.xml"));
    EXPECT_FALSE(folder.read("missing.xml"));
    EXPECT_FALSE(folder.read("../data/level3.xml"));
}

TEST(DocumentFolder, LinksAreNeverFollowed) {
    const support::TempFolder temp{"documents"};
    const DocumentFolder folder(temp.path() / "data");
    fs::create_directories(temp.path() / "data");
    fs::create_directories(temp.path() / "elsewhere");
    std::ofstream(temp.path() / "secret.xml") << "<secret/>";
    fs::create_symlink(temp.path() / "secret.xml", temp.path() / "data" / "link.xml");
    // Here config itself is the link, so even an accepted name such as config/prefabs.xml would
    // lead out of the root.
    fs::create_directory_symlink(temp.path() / "elsewhere", temp.path() / "data" / "config");
    EXPECT_FALSE(folder.read("link.xml"));
    EXPECT_NE(folder.write("link.xml", "<x/>"), "");
    EXPECT_NE(folder.write("config/prefabs.xml", "<x/>"), "");
    EXPECT_FALSE(fs::exists(temp.path() / "elsewhere" / "prefabs.xml"));
    // The target is read directly, around DocumentFolder, to show that the refused write left its
    // content alone.
    std::ifstream in(temp.path() / "secret.xml");
    std::string text;
    in >> text;
    EXPECT_EQ(text, "<secret/>");
    EXPECT_TRUE(folder.list().empty());
}
