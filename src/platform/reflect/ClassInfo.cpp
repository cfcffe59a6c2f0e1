/*
 * Builds the run-time record of a class and answers lookups by name. Fields are flattened: the
 * constructor copies the base's table, so finding one takes a single hash search. Methods stay
 * with the class that declares them and are found by walking the base chain. setField and getField
 * go from the object to its class record and then through the field's accessors.
 */
#include "platform/reflect/ClassInfo.h"

#include <algorithm>
#include <set>

namespace platform::reflect {

// The base must be completely built first, since its fields are copied here, and must outlive this
// record, since method and isA follow the pointer later.
ClassInfo::ClassInfo(std::string name, const ClassInfo* base, Factory factory,
                     std::vector<FieldInfo> ownFields, std::unordered_map<std::string, Method> methods)
    : name_(std::move(name)), base_(base), factory_(std::move(factory)), methods_(std::move(methods)) {
    if (base_) fields_ = base_->fields_;
    // The index holds positions rather than pointers, so it stays right when fields_ grows and
    // reallocates.
    for (auto& f : fields_) fieldIndex_.emplace(f.name, &f - fields_.data());
    for (auto& f : ownFields) {
        auto it = fieldIndex_.find(f.name);
        if (it != fieldIndex_.end()) {
            // Base fields x, y with own fields y, z give x, y, z, where y is the subclass's
            // version.
            fields_[it->second] = std::move(f);
        } else {
            // The name is copied into the index before the next line moves the field away.
            fieldIndex_.emplace(f.name, fields_.size());
            fields_.push_back(std::move(f));
        }
    }
}

const FieldInfo* ClassInfo::field(std::string_view name) const {
    auto it = fieldIndex_.find(name);
    return it == fieldIndex_.end() ? nullptr : &fields_[it->second];
}

const Method* ClassInfo::method(const std::string& name) const {
    // The walk starts at the class itself, so a subclass's method hides a base method of the same
    // name.
    for (const ClassInfo* c = this; c; c = c->base_) {
        auto it = c->methods_.find(name);
        if (it != c->methods_.end()) return &it->second;
    }
    return nullptr;
}

std::vector<std::string> ClassInfo::methodNames(std::string_view prefix) const {
    // The set drops names that a subclass repeats and also does the sorting.
    std::set<std::string> names;
    for (const ClassInfo* c = this; c; c = c->base_)
        for (const auto& [n, m] : c->methods_)
            if (std::string_view(n).starts_with(prefix)) names.insert(n);
    return {names.begin(), names.end()};
}

bool ClassInfo::isA(const ClassInfo& other) const {
    for (const ClassInfo* c = this; c; c = c->base_)
        if (c == &other) return true;
    return false;
}

bool setField(Object& target, std::string_view name, const Value& value) {
    const FieldInfo* f = target.classInfo().field(name);
    return f && f->set(target, value);
}

Value getField(const Object& source, std::string_view name) {
    const FieldInfo* f = source.classInfo().field(name);
    return f ? f->get(source) : Value();
}

}  // namespace platform::reflect
