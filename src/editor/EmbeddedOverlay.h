#pragma once

#include <map>
#include <span>
#include <string>
#include <vector>

#include "platform/host/DocumentFolder.h"
#include "platform/host/EmbeddedFiles.h"

namespace editor {

// The program's embedded files with the documents of the data folder in place of the embedded
// ones of the same path ("config/prefabs.xml", "config/physMaterials.xml"): what the editor saved
// is what the next resource reload builds from.
class EmbeddedOverlay {
public:
    explicit EmbeddedOverlay(std::span<const platform::host::EmbeddedFile> embedded);

    // Reads the folder's documents again and installs the table.
    void install(const platform::host::DocumentFolder& folder);

private:
    std::vector<platform::host::EmbeddedFile> embedded_;
    std::map<std::string, std::string> texts_;
    std::vector<platform::host::EmbeddedFile> table_;
};

}  // namespace editor
