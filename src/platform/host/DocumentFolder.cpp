/*
 * Reads, writes and lists documents under one root folder. Names pass through validName before
 * they become paths, and links are refused for both the folder and the file. Reading goes through
 * one open descriptor; writing fills a temporary file, syncs it and renames it over the target.
 * Failures come back as an empty optional or a message, and list passes over what it cannot use.
 */
#include "platform/host/DocumentFolder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace platform::host {

namespace fs = std::filesystem;

namespace {

bool validBase(std::string_view base) {
    // The name must be longer than the extension, so ".xml" alone is refused.
    if (base.size() <= DocumentFolder::extension.size() || !base.ends_with(DocumentFolder::extension))
        return false;
    if (base.front() == '.' || base.find("..") != std::string_view::npos) return false;
    return std::all_of(base.begin(), base.end(), [](char c) {
        // Where char is signed, the bytes of non-ASCII UTF-8 characters are negative and would
        // fail the 0x20 test; the cast lets them through.
        const auto u = static_cast<unsigned char>(c);
        return u >= 0x20 && u != 0x7F && c != '/' && c != '\\' && c != ':';
    });
}

// Closes the descriptor when it goes.
struct Descriptor {
    int fd = -1;
    ~Descriptor() {
        if (fd >= 0) ::close(fd);
    }
};

bool isLink(const fs::path& path) {
    std::error_code error;
    // symlink_status looks at the path itself, not at what it points to. A path that does not
    // exist counts as no link, which lets write go on to create it.
    return fs::is_symlink(fs::symlink_status(path, error));
}

}  // namespace

bool DocumentFolder::validName(std::string_view name) {
    // The subfolder is stripped once, and validBase refuses any further slash: "config/a.xml"
    // passes, "config/a/b.xml" does not. "config.xml" is left whole, since no slash follows the
    // prefix.
    if (name.starts_with(subfolder) && name.size() > subfolder.size() && name[subfolder.size()] == '/')
        name.remove_prefix(subfolder.size() + 1);
    return validBase(name);
}

std::optional<std::string> DocumentFolder::read(std::string_view name) const {
    if (!validName(name)) return std::nullopt;
    const fs::path path = root_ / fs::path(std::string(name));
    // O_NOFOLLOW covers only the last part of the path, so the folder needs a check of its own.
    if (isLink(path.parent_path())) return std::nullopt;
    Descriptor file{::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC)};
    if (file.fd < 0) return std::nullopt;
    struct stat info {};
    // The checks use the open descriptor, so they describe the very file that is read below, even
    // if the name is replaced meanwhile.
    if (::fstat(file.fd, &info) != 0 || !S_ISREG(info.st_mode) ||
        static_cast<std::size_t>(info.st_size) > maxBytes)
        return std::nullopt;
    std::string bytes(static_cast<std::size_t>(info.st_size), '\0');
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::read(file.fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        // A read may return fewer bytes than asked, hence the loop. Zero means the file became
        // shorter after its size was taken, and the partial text is dropped.
        if (n <= 0) return std::nullopt;
        done += static_cast<std::size_t>(n);
    }
    return bytes;
}

std::string DocumentFolder::write(std::string_view name, std::string_view bytes) const {
    if (!validName(name)) return "\"" + std::string(name) + "\" is no document name";
    const fs::path path = root_ / fs::path(std::string(name));
    const fs::path folder = path.parent_path();
    std::error_code error;
    if (isLink(folder)) return "\"" + folder.string() + "\" is a link";
    // Makes the root as well when it is missing; a folder that already exists is no error.
    fs::create_directories(folder, error);
    if (error) return "cannot make \"" + folder.string() + "\": " + error.message();
    if (isLink(path)) return "\"" + path.string() + "\" is a link";

    // The temporary file shares the target's folder because rename cannot cross file systems. Its
    // leading dot makes it an invalid document name, so list skips one left behind by an
    // interrupted write.
    std::string temporary = (folder / ".document-XXXXXX").string();
    Descriptor file{::mkstemp(temporary.data())};
    if (file.fd < 0) return "cannot write in \"" + folder.string() + "\": " + std::strerror(errno);
    const auto fail = [&](const std::string& why) {
        ::unlink(temporary.c_str());
        return why + ": " + std::strerror(errno);
    };
    ::fchmod(file.fd, 0644);
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(file.fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return fail("cannot write \"" + path.string() + "\"");
        done += static_cast<std::size_t>(n);
    }
    // The bytes must reach the disk before the rename; otherwise a crash could leave the
    // document's name on an incomplete file.
    if (::fsync(file.fd) != 0) return fail("cannot write \"" + path.string() + "\"");
    if (::rename(temporary.c_str(), path.c_str()) != 0)
        return fail("cannot replace \"" + path.string() + "\"");
    return {};
}

std::vector<std::string> DocumentFolder::list() const {
    std::vector<std::string> names;
    const auto collect = [&](const fs::path& folder, const std::string& prefix) {
        std::error_code error;
        if (isLink(folder)) return;
        // With an error code given, a folder that cannot be opened yields an empty loop, so a
        // missing subfolder simply adds no names.
        for (const auto& entry : fs::directory_iterator(folder, error)) {
            const std::string name = prefix + entry.path().filename().string();
            if (validName(name) && entry.is_regular_file(error) && !entry.is_symlink(error))
                names.push_back(name);
        }
    };
    collect(root_, "");
    // The prefix makes these names ones that read and write accept as they are.
    collect(root_ / std::string(subfolder), std::string(subfolder) + "/");
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace platform::host
