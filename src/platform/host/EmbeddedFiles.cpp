/*
 * Looks up files in one installed table shared by the whole program. Lookups scan the table in
 * order and return views of its bytes without copying them; before install the table is empty and
 * nothing is found.
 */
#include "platform/host/EmbeddedFiles.h"

#include <cstdint>

namespace platform::host {

namespace {
std::span<const EmbeddedFile>& table() {
    static std::span<const EmbeddedFile> t;
    return t;
}
}  // namespace

void EmbeddedFiles::install(std::span<const EmbeddedFile> files) {
    // Only the span is stored, so the array behind it must outlive every later lookup. A second
    // install replaces the first table.
    table() = files;
}

std::optional<std::string_view> EmbeddedFiles::find(std::string_view path) {
    // If a path occurs twice, the first entry wins.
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

bool EmbeddedFiles::holds(std::string_view bytes) {
    // Compared as addresses: pointers into different arrays have no order of their own.
    const auto address = [](const char* p) { return reinterpret_cast<std::uintptr_t>(p); };
    const std::uintptr_t begin = address(bytes.data()), end = begin + bytes.size();
    for (const auto& f : table()) {
        const std::uintptr_t fileBegin = address(f.bytes.data());
        // The whole range must fit in one file: for a file at 1000 to 1100, bytes 1050 to 1100 are
        // held, 1050 to 1101 are not.
        if (!f.bytes.empty() && begin >= fileBegin && end <= fileBegin + f.bytes.size()) return true;
    }
    return false;
}

}  // namespace platform::host
