/*
 * Checks lookup and listing of files embedded in the program, compares the build's own table with
 * the source tree, and shows when KeptBytes copies. Each test installs its own table first,
 * because the installed table is shared by all static EmbeddedFiles calls.
 */
#include "platform/host/EmbeddedFiles.h"

#include "platform/host/KeptBytes.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

using platform::host::EmbeddedFile;
using platform::host::EmbeddedFiles;
using platform::host::KeptBytes;

TEST(EmbeddedFiles, FindsFilesByRelativePath) {
    static const EmbeddedFile table[] = {{"config/a.xml", "<a/>"},
                                         {"data/b.ogg", std::string_view("\0x", 2)}};
    EmbeddedFiles::install(table);
    EXPECT_EQ(EmbeddedFiles::find("config/a.xml"), "<a/>");
    // The explicit length keeps the leading zero byte; built from the literal alone, the view
    // would end there with size 0.
    EXPECT_EQ(EmbeddedFiles::find("data/b.ogg")->size(), 2u);
    EXPECT_FALSE(EmbeddedFiles::find("config/missing.xml"));
    EXPECT_EQ(EmbeddedFiles::list("data/"), std::vector<std::string>{"data/b.ogg"});
}

TEST(EmbeddedFiles, TheBuildEmbedsEveryFileOfConfigAndDataByteForByte) {
    EmbeddedFiles::install(embeddedGameFiles());
    for (const auto& path : EmbeddedFiles::list()) {
        EXPECT_TRUE(path.starts_with("config/") || path.starts_with("data/")) << path;
        // Binary mode avoids line end translation, which would break a byte for byte comparison.
        std::ifstream in(std::string(BV_SOURCE_DIR) + "/" + path, std::ios::binary);
        std::stringstream disk;
        disk << in.rdbuf();
        EXPECT_EQ(*EmbeddedFiles::find(path), disk.str()) << path;
    }
}

TEST(EmbeddedFiles, BytesInsideAnEmbeddedFileAreKeptAsAViewAndAnyOthersCopied) {
    static const EmbeddedFile table[] = {{"data/a.png", "abcdef"}};
    EmbeddedFiles::install(table);
    const std::string_view file = *EmbeddedFiles::find("data/a.png");
    EXPECT_TRUE(EmbeddedFiles::holds(file));
    EXPECT_TRUE(EmbeddedFiles::holds(file.substr(2, 3)));
    // This view starts inside the file but ends one byte past it, so it does not count as held.
    EXPECT_FALSE(EmbeddedFiles::holds(std::string_view(file.data(), file.size() + 1)));
    // The same address shows that nothing was copied.
    EXPECT_EQ(KeptBytes(file).view().data(), file.data());

    std::string own = "abcdef";
    EXPECT_FALSE(EmbeddedFiles::holds(own));
    const KeptBytes kept(own);
    // Overwriting the source shows that kept has its own bytes; a view of own would have changed
    // too.
    own = "xxxxxx";
    EXPECT_EQ(kept.view(), "abcdef");
}
