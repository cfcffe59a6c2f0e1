#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::host {

// A folder that documents are read from and written to, by names that come from the user: a name
// reaches only a plain file with the fixed extension, in the folder itself or in its one
// subfolder "config". Symbolic links are never followed. A write goes to a new temporary file
// beside the target, which is then renamed over it: the old document stays whole until the new
// one is complete.
class DocumentFolder {
public:
    static constexpr std::string_view extension = ".xml";
    static constexpr std::string_view subfolder = "config";
    // Larger files are not read.
    static constexpr std::size_t maxBytes = 16u << 20;

    explicit DocumentFolder(std::filesystem::path root) : root_(std::move(root)) {}

    // "name.xml" or "config/name.xml", the name of printable characters without a separator, a
    // leading dot or "..".
    static bool validName(std::string_view name);

    // The file's bytes; nothing for a refused name, a missing or unreadable file, a link or one too large.
    std::optional<std::string> read(std::string_view name) const;
    // Empty on success, else why the document was not written.
    std::string write(std::string_view name, std::string_view bytes) const;
    // The names of the documents there, sorted as text.
    std::vector<std::string> list() const;

    const std::filesystem::path& root() const { return root_; }

private:
    std::filesystem::path root_;
};

}  // namespace platform::host
