#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform::audio {

// Every sound asked for, in order, with the frame the caller was in: what a play-test run reports.
class PlayLog {
public:
    struct Entry {
        int64_t frame = 0;
        std::string key;
        bool operator==(const Entry&) const = default;
    };

    void record(int64_t frame, std::string_view key) { entries_.push_back({frame, std::string(key)}); }
    const std::vector<Entry>& entries() const { return entries_; }
    void clear() { entries_.clear(); }

private:
    std::vector<Entry> entries_;
};

}  // namespace platform::audio
