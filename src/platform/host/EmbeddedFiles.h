#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform::host {

// One file compiled into the program, named by its path relative to the source tree ("config/prefabs.xml").
struct EmbeddedFile {
    std::string_view path;
    std::string_view bytes;
};

// The files compiled into the program. The program installs its table once at start-up;
// tests install tables of their own.
class EmbeddedFiles {
public:
    static void install(std::span<const EmbeddedFile> table);
    // The file's bytes, or nothing when no file has that path.
    static std::optional<std::string_view> find(std::string_view path);
    // Paths that begin with the prefix, in table order.
    static std::vector<std::string> list(std::string_view prefix = {});
    // Whether the bytes lie inside one file of the installed table.
    static bool holds(std::string_view bytes);
};

}  // namespace platform::host

// The table of config/ and data/, made by the build's embedding step (library `game_files`).
std::span<const platform::host::EmbeddedFile> embeddedGameFiles();
