#pragma once

#include <string>
#include <string_view>

namespace platform::host {

// Bytes a holder reads again later. Bytes inside the installed embedded files live as long as the
// program, so only a view of them is kept; any other bytes are copied.
class KeptBytes {
public:
    explicit KeptBytes(std::string_view bytes);
    KeptBytes(const KeptBytes&) = delete;
    KeptBytes& operator=(const KeptBytes&) = delete;

    std::string_view view() const { return view_; }

private:
    std::string copy_;
    std::string_view view_;
};

}  // namespace platform::host
