#include "platform/text/FontLibrary.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <climits>

namespace platform::text {

namespace {

Face* openFace(const std::string& bytes, int size) {
    SDL_RWops* const rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    return rw ? TTF_OpenFontRW(rw, 1, size) : nullptr;
}

}  // namespace

void FontLibrary::Closer::operator()(Face* face) const {
    TTF_CloseFont(face);
}

FontLibrary::FontLibrary() {
    if (TTF_Init() != 0) throw TextError(std::string("cannot start the font library: ") + TTF_GetError());
}

FontLibrary::~FontLibrary() {
    faces_.clear();
    TTF_Quit();
}

void FontLibrary::add(const std::string& key, std::string_view bytes) {
    if (bytes.size() > static_cast<size_t>(INT_MAX)) throw TextError("font " + key + " is too large");
    File file{std::make_unique<const std::string>(bytes)};
    const std::unique_ptr<Face, Closer> probe(openFace(*file.bytes, 12));
    if (!probe) throw TextError("font " + key + " does not open: " + TTF_GetError());
    // Before any style is set, the style reported is the file's own.
    const int style = TTF_GetFontStyle(probe.get());
    file.bold = (style & TTF_STYLE_BOLD) != 0;
    file.italic = (style & TTF_STYLE_ITALIC) != 0;
    files_[key].push_back(std::move(file));
    // A face made up for a style the new file has would no longer be the best choice.
    std::erase_if(faces_, [&](const auto& entry) { return entry.first.key == key; });
}

bool FontLibrary::has(std::string_view key) const {
    return files_.find(key) != files_.end();
}

const FontLibrary::File* FontLibrary::choose(std::string_view key, bool bold, bool italic) const {
    const auto found = files_.find(key);
    if (found == files_.end()) return nullptr;
    // Best: the style itself; then a file lacking some of it (the rest is made up); the first file last.
    const File* best = &found->second.front();
    int bestScore = -1;
    for (const File& file : found->second) {
        if ((file.bold && !bold) || (file.italic && !italic)) continue;
        const int score = int(file.bold) + int(file.italic);
        if (score > bestScore) {
            best = &file;
            bestScore = score;
        }
    }
    return best;
}

Face* FontLibrary::face(std::string_view key, int size, bool bold, bool italic, int outline) {
    size = std::max(size, 1);
    outline = std::max(outline, 0);
    const FaceKeyOf<std::string_view> asked{key, size, bold, italic, outline};
    if (const auto cached = faces_.find(asked); cached != faces_.end()) return cached->second.get();

    const File* const file = choose(key, bold, italic);
    if (!file) return nullptr;
    std::unique_ptr<Face, Closer> opened(openFace(*file->bytes, size));
    if (!opened) return nullptr;
    // The font library leaves out what the file already has and makes up the rest.
    TTF_SetFontStyle(opened.get(), (bold ? TTF_STYLE_BOLD : 0) | (italic ? TTF_STYLE_ITALIC : 0));
    TTF_SetFontOutline(opened.get(), outline);
    Face* const result = opened.get();
    faces_.emplace(FaceKey{std::string(key), size, bold, italic, outline}, std::move(opened));
    return result;
}

}  // namespace platform::text
