#include "brenvale/utils/SaveStores.h"

#include <ctime>
#include <iostream>
#include <system_error>

#include "platform/store/LocalStore.h"
#include "platform/store/ValueCodec.h"

namespace brenvale::utils {

namespace fs = std::filesystem;
using platform::reflect::Record;
using platform::reflect::RecordPtr;

namespace {

// "saves.db" damaged on 27 December 2024 at 21:59:03 becomes "saves-damaged-20241227-215903.db", or
// the first of "...-2.db", "...-3.db" that is free: nothing is ever moved over another file.
fs::path asideName(const fs::path& file) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    const std::string base = file.stem().string() + "-damaged-" + stamp;
    fs::path candidate = file.parent_path() / (base + file.extension().string());
    for (int n = 2; fs::exists(candidate) || fs::exists(candidate.string() + "-journal"); ++n)
        candidate = file.parent_path() / (base + "-" + std::to_string(n) + file.extension().string());
    return candidate;
}

}  // namespace

SaveStores::SaveStores(const fs::path& file) : path_(file) {
    if (file.empty()) {
        lastError_ = "no folder for the saves: they are kept in memory only";
        return;
    }
    file_ = std::make_unique<platform::store::LocalStore>(file);
    if (file_->damaged()) setAside(file_->lastError());
    if (file_ && !file_->isOpen()) lastError_ = "saves kept in memory only: " + file_->lastError();
}

void SaveStores::setAside(std::string why) {
    file_.reset();  // closed before its file moves
    const fs::path aside = asideName(path_);
    std::error_code failed;
    fs::rename(path_, aside, failed);
    if (failed) {
        lastError_ = "the saves in " + path_.string() + " cannot be read (" + why + ") nor moved aside (" +
                     failed.message() + "): they are left as they are and kept in memory only";
        std::cerr << "saves: " << lastError_ << '\n';
        return;
    }
    // A journal left by a save cut short belongs to the damaged file: it goes with it.
    const fs::path journal = path_.string() + "-journal";
    if (fs::exists(journal, failed)) fs::rename(journal, aside.string() + "-journal", failed);
    if (setAside_.empty()) {
        std::cerr << "saves: the saves in " << path_.string() << " could not be read (" << why
                  << "); they were moved to " << aside.string() << " and new saves were begun\n";
    }
    setAside_ = aside;
    file_ = std::make_unique<platform::store::LocalStore>(path_);
    if (!file_->isOpen()) lastError_ = "saves kept in memory only: " + file_->lastError();
}

SaveStores::~SaveStores() = default;

RecordPtr SaveStores::read(const std::string& store) {
    auto entries = std::make_shared<Record>();
    if (const auto held = memory_.find(store); held != memory_.end()) {
        for (const auto& [key, bytes] : held->second)
            if (auto value = platform::store::decodeValue(bytes)) entries->set(key, std::move(*value));
        return entries;
    }
    if (!file_ || !file_->isOpen()) return entries;
    auto content = file_->read(store);
    if (!content && file_->damaged()) {
        setAside(file_->lastError());
        return entries;
    }
    if (!content) {
        lastError_ = "saves could not be read: " + file_->lastError();
        return entries;
    }
    if (!content->illFormedKeys.empty()) {
        setAside("the row " + content->illFormedKeys.front() + " of store " + store + " does not decode");
        return entries;
    }
    return content->entries;
}

bool SaveStores::write(const std::string& store, const Record& entries) {
    const auto writeFile = [&] { return file_ && file_->isOpen() && file_->write(store, entries); };
    bool written = writeFile();
    // Damage found by the write itself: the file goes aside and the fresh one takes the store.
    if (!written && file_ && file_->damaged()) {
        setAside(file_->lastError());
        written = writeFile();
    }
    if (written) {
        // The file holds this store again; memory must not shadow it.
        memory_.erase(store);
        if (persistent()) lastError_.clear();
        return true;
    }
    Encoded encoded;
    for (const auto& [key, value] : entries) {
        // A value no store can hold (an object) is left out.
        if (auto bytes = platform::store::encodeValue(value)) encoded.emplace_back(key, std::move(*bytes));
    }
    memory_[store] = std::move(encoded);
    if (file_) lastError_ = "saves kept in memory only: " + file_->lastError();
    return false;
}

bool SaveStores::persistent() const {
    return file_ && file_->isOpen() && memory_.empty();
}

}  // namespace brenvale::utils
