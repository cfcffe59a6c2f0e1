#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "brenvale/utils/clips/Clip.h"
#include "brenvale/utils/clips/ClipDefinition.h"

namespace brenvale::utils::clips {

// The library clips by name: each is the embedded document "data/clips/<name>.xml", or one
// defined in code, read once and instantiated as often as asked.
class ClipLibrary {
public:
    explicit ClipLibrary(std::shared_ptr<const ClipResources> resources);

    // Replaces any clip of that name. Throws ClipError when the document does not read.
    void define(const std::string& name, std::string_view document);
    bool has(const std::string& name) const;
    // A new instance, stopped at its first frame, named as asked. Throws ClipError when no clip
    // has that name or its document does not read.
    std::shared_ptr<Clip> getAsset(const std::string& name);
    // An empty clip of one frame, for code to fill.
    std::shared_ptr<Clip> create() const;

    static std::string documentPath(const std::string& name) { return "data/clips/" + name + ".xml"; }

private:
    std::shared_ptr<const ClipResources> resources_;
    std::map<std::string, std::shared_ptr<const ClipDefinition>, std::less<>> definitions_;
};

}  // namespace brenvale::utils::clips
