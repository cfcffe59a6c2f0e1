#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/reflect/Object.h"

namespace brenvale::objects {

// The collision group names an entity accepts contacts with. Read and written through its codec only.
class CollisionsList : public platform::reflect::Object {
    BV_REFLECT(CollisionsList)
public:
    // Exact text equality; a linear scan, as the lists are short and asked on every contact.
    bool contains(std::string_view group) const;

    std::vector<std::string> types;
};

}  // namespace brenvale::objects
