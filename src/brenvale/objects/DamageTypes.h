#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "platform/reflect/Object.h"

namespace brenvale::objects {

// The damage types a holder deals or answers to, as four parallel lists of equal length: entry i is
// types[i] with its effect fx[i] ("none" for no effect), its sound sounds[i] ("none" for silence) and its
// damage factor modifiers[i]. A part that a document left out is the empty text, or NaN for a factor.
// The lists belong to their value: copies never share them. Read and written through its codec only.
class DamageTypes : public platform::reflect::Object {
    BV_REFLECT(DamageTypes)
public:
    std::size_t size() const { return types.size(); }

    std::vector<std::string> types;
    std::vector<std::string> fx;
    std::vector<std::string> sounds;
    std::vector<double> modifiers;
};

}  // namespace brenvale::objects
