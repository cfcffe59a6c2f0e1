#include "editor/EmbeddedOverlay.h"

namespace editor {

EmbeddedOverlay::EmbeddedOverlay(std::span<const platform::host::EmbeddedFile> embedded)
    : embedded_(embedded.begin(), embedded.end()) {}

void EmbeddedOverlay::install(const platform::host::DocumentFolder& folder) {
    // The installed table points into the texts: both are rebuilt before it is installed again.
    texts_.clear();
    for (const auto& file : embedded_)
        if (auto text = folder.read(file.path)) texts_.emplace(std::string(file.path), std::move(*text));
    table_.clear();
    for (const auto& file : embedded_) {
        const auto it = texts_.find(std::string(file.path));
        table_.push_back(it == texts_.end() ? file : platform::host::EmbeddedFile{file.path, it->second});
    }
    platform::host::EmbeddedFiles::install(table_);
}

}  // namespace editor
