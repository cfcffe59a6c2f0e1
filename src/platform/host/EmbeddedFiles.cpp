#include "platform/host/EmbeddedFiles.h"

namespace platform::host {

namespace {
std::span<const EmbeddedFile>& table() {
    static std::span<const EmbeddedFile> t;
    return t;
}
}  // namespace

void EmbeddedFiles::install(std::span<const EmbeddedFile> files) {
    table() = files;
}

std::optional<std::string_view> EmbeddedFiles::find(std::string_view path) {
    for (const auto& f : table())
        if (f.path == path) return f.bytes;
    return std::nullopt;
}

std::vector<std::string> EmbeddedFiles::list(std::string_view prefix) {
    std::vector<std::string> out;
    for (const auto& f : table())
        if (f.path.starts_with(prefix)) out.emplace_back(f.path);
    return out;
}

}  // namespace platform::host
