/*
 * Keeps parsed definitions by name and makes clips from them. getAsset() parses an embedded
 * document when its name is first asked for and reuses the result, so instances share a definition
 * but own their layers.
 */
#include "brenvale/utils/clips/ClipLibrary.h"

#include "brenvale/utils/clips/ClipError.h"
#include "platform/host/EmbeddedFiles.h"

namespace brenvale::utils::clips {

ClipLibrary::ClipLibrary(std::shared_ptr<const ClipResources> resources) : resources_(std::move(resources)) {}

void ClipLibrary::define(const std::string& name, std::string_view document) {
    // Parsing comes before the assignment, so a document that throws leaves the earlier definition
    // in place. Clips already made keep the one they hold.
    definitions_[name] = parseClipDefinition(document);
}

bool ClipLibrary::has(const std::string& name) const {
    // Does not parse an embedded document, so getAsset() can still throw after a true.
    return definitions_.count(name) > 0 ||
           platform::host::EmbeddedFiles::find(documentPath(name)).has_value();
}

std::shared_ptr<Clip> ClipLibrary::getAsset(const std::string& name) {
    auto it = definitions_.find(name);
    if (it == definitions_.end()) {
        const auto document = platform::host::EmbeddedFiles::find(documentPath(name));
        if (!document) throw ClipError("no library clip named \"" + name + "\"");
        try {
            it = definitions_.emplace(name, parseClipDefinition(*document)).first;
        } catch (const ClipError& error) {
            throw ClipError("library clip \"" + name + "\": " + error.what());
        }
    }
    auto clip = std::make_shared<Clip>(it->second, resources_);
    clip->name = name;
    return clip;
}

std::shared_ptr<Clip> ClipLibrary::create() const {
    return std::make_shared<Clip>(resources_);
}

}  // namespace brenvale::utils::clips
