#pragma once

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

struct _TTF_Font;

namespace platform::text {

using Face = _TTF_Font;

// A font library call that failed, or bytes that are no font.
class TextError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Fonts by key, from bytes in memory. A key may hold several files (regular, bold, italic...); a
// style no file of the key has is made by slanting or thickening the closest one. Opened faces are
// kept per (key, size, bold, italic, outline). Main thread only.
class FontLibrary {
public:
    // Throws TextError when the font library cannot start.
    FontLibrary();
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // Copies the bytes; the file's own style name says whether it is bold or italic. Throws TextError
    // when the bytes do not open as a font.
    void add(const std::string& key, std::string_view bytes);
    bool has(std::string_view key) const;

    // Opened on first use and owned by the library; null when the key has no file. A size below 1
    // counts as 1.
    Face* face(std::string_view key, int size, bool bold, bool italic, int outline = 0);

private:
    struct File {
        std::unique_ptr<const std::string> bytes;  // read by the face for as long as it is open
        bool bold = false;
        bool italic = false;
    };
    template <class Text>
    struct FaceKeyOf {
        Text key;
        int size = 0;
        bool bold = false;
        bool italic = false;
        int outline = 0;
    };
    using FaceKey = FaceKeyOf<std::string>;
    // Every text drawn asks for its face: the lookup borrows the key's name instead of copying it.
    struct FaceOrder {
        using is_transparent = void;
        template <class A, class B>
        bool operator()(const FaceKeyOf<A>& a, const FaceKeyOf<B>& b) const {
            return std::tuple(std::string_view(a.key), a.size, a.bold, a.italic, a.outline) <
                   std::tuple(std::string_view(b.key), b.size, b.bold, b.italic, b.outline);
        }
    };
    struct Closer {
        void operator()(Face* face) const;
    };

    const File* choose(std::string_view key, bool bold, bool italic) const;

    // Declared first so that every face closes before the bytes it reads go.
    std::map<std::string, std::vector<File>, std::less<>> files_;
    std::map<FaceKey, std::unique_ptr<Face, Closer>, FaceOrder> faces_;
};

}  // namespace platform::text
