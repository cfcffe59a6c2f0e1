#pragma once

#include <string>
#include <vector>

#include "platform/reflect/ClassInfo.h"

namespace platform::reflect {

// The lookup from a qualified class name to its class record. Filled explicitly
// by the application at start-up; adding a name again replaces its record.
class ClassTable {
public:
    static void add(const ClassInfo& info);
    // nullptr when no class of that name is known.
    static const ClassInfo* find(const std::string& qualifiedName);
    // Throws std::runtime_error naming the class when it is unknown.
    static const ClassInfo& get(const std::string& qualifiedName);
    static std::vector<std::string> names();
};

}  // namespace platform::reflect
