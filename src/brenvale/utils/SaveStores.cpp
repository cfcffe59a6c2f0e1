#include "brenvale/utils/SaveStores.h"

#include "platform/store/LocalStore.h"
#include "platform/store/ValueCodec.h"

namespace brenvale::utils {

using platform::reflect::Record;
using platform::reflect::RecordPtr;

SaveStores::SaveStores(const std::filesystem::path& file) {
    if (file.empty()) {
        lastError_ = "no folder for the saves: they are kept in memory only";
        return;
    }
    file_ = std::make_unique<platform::store::LocalStore>(file);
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
    if (!content) {
        lastError_ = "saves could not be read: " + file_->lastError();
        return entries;
    }
    return content->entries;
}

bool SaveStores::write(const std::string& store, const Record& entries) {
    if (file_ && file_->isOpen() && file_->write(store, entries)) {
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
