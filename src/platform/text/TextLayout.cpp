/*
 * Measures with the face itself to decide where lines break and where they sit. layOut() splits
 * the text into paragraphs, and wrap() appends each paragraph's lines to one shared list, whose
 * order becomes the order from top to bottom. Alignment waits for a second pass, because it needs
 * the width of the widest line.
 */
#include "platform/text/TextLayout.h"

#include <SDL_ttf.h>

#include <algorithm>

namespace platform::text {

namespace {

// Gives 0 also when measuring fails, so such a text counts as fitting.
int widthOf(Face& face, const std::string& text) {
    int width = 0;
    if (text.empty() || TTF_SizeUTF8(&face, text.c_str(), &width, nullptr) != 0) return 0;
    return width;
}

// Skips UTF-8 continuation bytes (10xxxxxx) so that no cut splits a character: over the bytes C3
// A9 it goes from 0 to 2.
size_t nextCharacter(std::string_view text, size_t at) {
    ++at;
    while (at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) ++at;
    return at;
}

// The longest start of the word that fits, at least one character.
size_t fittingPrefix(Face& face, std::string_view word, int width) {
    // Taken even when it is too wide; otherwise wrap() would never get past it.
    size_t cut = nextCharacter(word, 0);
    while (cut < word.size()) {
        const size_t next = nextCharacter(word, cut);
        if (widthOf(face, std::string(word.substr(0, next))) > width) break;
        cut = next;
    }
    return cut;
}

void wrap(Face& face, std::string_view paragraph, int width, std::vector<std::string>& lines) {
    if (width <= 0) {
        lines.emplace_back(paragraph);
        return;
    }
    const size_t first = lines.size();
    std::string line;
    size_t at = 0;
    while (at < paragraph.size()) {
        const size_t wordStart = paragraph.find_first_not_of(' ', at);
        // Only spaces are left, and they are dropped.
        if (wordStart == std::string_view::npos) break;
        const size_t wordEnd = std::min(paragraph.find(' ', wordStart), paragraph.size());
        // Spaces before a word stay inside a line and at the paragraph's start, not after a wrap.
        const bool wrapped = line.empty() && lines.size() > first;
        const size_t from = wrapped ? wordStart : at;
        const std::string candidate = line + std::string(paragraph.substr(from, wordEnd - from));
        if (widthOf(face, candidate) <= width) {
            line = candidate;
            at = wordEnd;
        } else if (!line.empty()) {
            lines.push_back(std::move(line));
            line.clear();
            // The word is tried again at the start of a new line, without the spaces before it.
            at = wordStart;
        } else {
            const std::string_view word = paragraph.substr(wordStart, wordEnd - wordStart);
            // When only the spaces before the word made it too wide, the cut takes the whole word.
            const size_t cut = fittingPrefix(face, word, width);
            lines.emplace_back(word.substr(0, cut));
            at = wordStart + cut;
        }
    }
    // A paragraph that is empty or all spaces still gives one empty line, so blank lines keep
    // their height.
    if (!line.empty() || lines.size() == first) lines.push_back(std::move(line));
}

}  // namespace

TextLayout layOut(Face& face, std::string_view text, const TextStyle& style) {
    TextLayout layout;
    if (text.empty()) return layout;

    std::vector<std::string> lines;
    size_t start = 0;
    while (true) {
        const size_t end = std::min(text.find('\n', start), text.size());
        std::string_view paragraph = text.substr(start, end - start);
        if (!paragraph.empty() && paragraph.back() == '\r') paragraph.remove_suffix(1);
        wrap(face, paragraph, style.wrapWidth, lines);
        if (end == text.size()) break;
        start = end + 1;
    }

    const int pad = std::max(style.glow.thickness, 0);
    const int lineSkip = TTF_FontLineSkip(&face);
    int contentWidth = std::max(style.wrapWidth, 0);
    for (size_t i = 0; i < lines.size(); ++i) {
        const int width = widthOf(face, lines[i]);
        contentWidth = std::max(contentWidth, width);
        layout.lines.push_back({std::move(lines[i]), pad, pad + static_cast<int>(i) * lineSkip, width});
    }
    for (TextLayout::Line& line : layout.lines) {
        const int room = contentWidth - line.width;
        if (style.align == Align::Center) line.x += room / 2;
        if (style.align == Align::Right) line.x += room;
    }
    layout.width = contentWidth + 2 * pad;
    // The last line adds the font's height, not a full skip: 3 lines with skip 20, height 18 and
    // pad 2 give 40 + 18 + 4 = 62.
    layout.height = (static_cast<int>(layout.lines.size()) - 1) * lineSkip + TTF_FontHeight(&face) + 2 * pad;
    return layout;
}

}  // namespace platform::text
