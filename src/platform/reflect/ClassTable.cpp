/*
 * Keeps one process-wide map from qualified class names to class records, which add fills and the
 * lookups read.
 */
#include "platform/reflect/ClassTable.h"

#include <algorithm>
#include <stdexcept>
#include <unordered_map>

namespace platform::reflect {

namespace {
// Hashed: every component element of every document loaded is looked up here.
using Table = std::unordered_map<std::string, const ClassInfo*, TextHash, std::equal_to<>>;

Table& table() {
    // Constructed on first use, so the table is ready even if add is called during static
    // initialisation.
    static Table t;
    return t;
}
}  // namespace

void ClassTable::add(const ClassInfo& info) {
    // Only the address is stored, so the record must live as long as lookups are made.
    table()[info.name()] = &info;
}

const ClassInfo* ClassTable::find(std::string_view qualifiedName) {
    const auto it = table().find(qualifiedName);
    return it == table().end() ? nullptr : it->second;
}

const ClassInfo& ClassTable::get(std::string_view qualifiedName) {
    if (const ClassInfo* c = find(qualifiedName)) return *c;
    throw std::runtime_error("unknown class \"" + std::string(qualifiedName) + "\"");
}

std::vector<std::string> ClassTable::names() {
    std::vector<std::string> out;
    out.reserve(table().size());
    for (const auto& [n, c] : table()) out.push_back(n);
    // The hash map has no useful order of its own.
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace platform::reflect
