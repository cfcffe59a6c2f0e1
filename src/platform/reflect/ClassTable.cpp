#include "platform/reflect/ClassTable.h"

#include <map>
#include <stdexcept>

namespace platform::reflect {

namespace {
std::map<std::string, const ClassInfo*>& table() {
    static std::map<std::string, const ClassInfo*> t;
    return t;
}
}  // namespace

void ClassTable::add(const ClassInfo& info) { table()[info.name()] = &info; }

const ClassInfo* ClassTable::find(const std::string& qualifiedName) {
    auto it = table().find(qualifiedName);
    return it == table().end() ? nullptr : it->second;
}

const ClassInfo& ClassTable::get(const std::string& qualifiedName) {
    if (const ClassInfo* c = find(qualifiedName)) return *c;
    throw std::runtime_error("unknown class \"" + qualifiedName + "\"");
}

std::vector<std::string> ClassTable::names() {
    std::vector<std::string> out;
    for (const auto& [n, c] : table()) out.push_back(n);
    return out;
}

}  // namespace platform::reflect
