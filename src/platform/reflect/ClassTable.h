#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/reflect/ClassInfo.h"

namespace platform::reflect {

// The lookup from a qualified class name to its class record. Filled explicitly
// by the application at start-up; adding a name again replaces its record.
class ClassTable {
public:
    static void add(const ClassInfo& info);
    // nullptr when no class of that name is known.
    static const ClassInfo* find(std::string_view qualifiedName);
    // Throws std::runtime_error naming the class when it is unknown.
    static const ClassInfo& get(std::string_view qualifiedName);
    static std::vector<std::string> names();  // sorted
};

}  // namespace platform::reflect
