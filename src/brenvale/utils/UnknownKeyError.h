#pragma once

#include <stdexcept>
#include <string>

namespace brenvale::utils {

// A document names a component class or a script key that no table answers. Ends the
// load of a scene at the entity that names it.
class UnknownKeyError : public std::runtime_error {
public:
    enum class Kind { ComponentClass, Script };

    // entityIndex: the entity element's place among the scene's entities, -1 when unknown.
    UnknownKeyError(Kind kind, std::string key, int entityIndex = -1)
        : std::runtime_error(message(kind, key, entityIndex)),
          kind_(kind),
          key_(std::move(key)),
          entityIndex_(entityIndex) {}

    Kind kind() const { return kind_; }
    const std::string& key() const { return key_; }
    int entityIndex() const { return entityIndex_; }

private:
    static std::string message(Kind kind, const std::string& key, int entityIndex) {
        std::string text =
            (kind == Kind::ComponentClass ? "unknown component class \"" : "unknown script \"") + key + "\"";
        if (entityIndex >= 0) text += " at entity " + std::to_string(entityIndex);
        return text;
    }

    Kind kind_;
    std::string key_;
    int entityIndex_;
};

}  // namespace brenvale::utils
