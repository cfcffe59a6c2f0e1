/*
 * Turns fuzzer bytes into the text of one level document. sceneDocument opens the entities and
 * component tags, addFields appends attributes to a tag that is still open, and fieldText supplies
 * their texts, partly from the fixed edge list. All of them draw from one FuzzedDataProvider in
 * turn, so an input gives the same document only while the draws, the edge texts, the class table
 * and the script table keep their order. The class list is taken once, at the first call, so
 * classes must be registered before then.
 */
#pragma once

// Scene documents shaped like the real ones, from fuzzer input: a few entities, each a few
// components of registered classes, each component a few fields of its table (a Behaviour also its
// script's fields) with texts taken from the input, often near the edges of what a field holds.

#include <fuzzer/FuzzedDataProvider.h>

#include <string>
#include <vector>

#include "brenvale/utils/DataOperations.h"
#include "brenvale/utils/XMLOperations.h"
#include "platform/reflect/ClassTable.h"

namespace fuzz {

// Texts that have broken readers or systems before, or sit at a bound.
inline const std::vector<std::string>& edgeTexts() {
    static const std::vector<std::string> texts{
        "",
        "0",
        "-1",
        "1",
        "0.5",
        "1e-310",
        "-1e-310",
        "1e308",
        "-1e308",
        "1e400",
        "NaN",
        "nan",
        "inf",
        "-inf",
        "2147483647",
        "-2147483648",
        "4294967295",
        "4294967296",
        "9223372036854775807",
        "true",
        "false",
        "[]",
        "{}",
        "[,]",
        "{:}",
        "{a:}",
        "[[[[[[[[[[",
        "}}}}",
        "'",
        "\"",
        "''",
        "{prefab:'rock', density:1e-310}",
        "{asset:'ui_upgrade'}",
        "{asset:''}",
        "{width:'8192',height:'0',cells:'['0','65535']'}",
        "['1','2','3']",
        "['1e300','-1e300','0','0']",
        "dynamic",
        "static",
        "kinematic",
        "none",
        "0x7FFFFFFF",
        "#",
        "%s%s%n",
        std::string(300, '9'),
        std::string(2000, '['),
    };
    return texts;
}

// The registered classes that scenes can name as components.
inline const std::vector<const platform::reflect::ClassInfo*>& componentClasses() {
    static const std::vector<const platform::reflect::ClassInfo*> classes = [] {
        std::vector<const platform::reflect::ClassInfo*> found;
        for (const std::string& name : platform::reflect::ClassTable::names()) {
            const auto* info = platform::reflect::ClassTable::find(name);
            // Classes that cannot be created are left out, since a scene could not place them. The
            // search is for a part of the name, so it takes both "brenvale.components::" and
            // "components.ui::" names.
            if (info && info->canCreate() && name.find("components") != std::string::npos)
                found.push_back(info);
        }
        return found;
    }();
    return classes;
}

inline std::string fieldText(FuzzedDataProvider& in) {
    switch (in.ConsumeIntegralInRange(0, 3)) {
        case 0:
            return edgeTexts()[in.ConsumeIntegralInRange<size_t>(0, edgeTexts().size() - 1)];
        case 1:
            // std::to_string writes six decimals, so a drawn 1e-310 becomes "0.000000". Tiny
            // values in exponent form come from the edge texts instead.
            return std::to_string(in.ConsumeFloatingPoint<double>());
        case 2:
            return std::to_string(in.ConsumeIntegral<int64_t>());
        default:
            return in.ConsumeRandomLengthString(64);
    }
}

// The tag in out must hold this component alone: the search below looks through all of it, and a
// name used by an earlier component would be skipped here too. The count is an upper limit, since
// a field drawn twice is written once.
inline void addFields(FuzzedDataProvider& in, const platform::reflect::ClassInfo& info, std::string& out) {
    const auto& fields = info.fields();
    // With no fields, size() - 1 would wrap round to the largest size_t and the index would run
    // far outside the table.
    if (fields.empty()) return;
    const int count = in.ConsumeIntegralInRange(0, 6);
    for (int i = 0; i < count; ++i) {
        const auto& field = fields[in.ConsumeIntegralInRange<size_t>(0, fields.size() - 1)];
        // The leading space and the closing =" make the search match whole names, so a field x is
        // not taken for present because of maxx. The script field is left to sceneDocument, which
        // must write a registered name there.
        if (field.name == "script" || out.find(" " + field.name + "=\"") != std::string::npos) continue;
        out +=
            " " + field.name + "=\"" + brenvale::utils::XMLOperations::escapeAttribute(fieldText(in)) + "\"";
    }
}

inline std::string sceneDocument(FuzzedDataProvider& in) {
    const auto& classes = componentClasses();
    const auto& scripts = brenvale::utils::DataOperations::scripts();
    std::string out = "<level>";
    const int entities = in.ConsumeIntegralInRange(1, 6);
    for (int e = 0; e < entities; ++e) {
        out += "<entity>";
        const int components = in.ConsumeIntegralInRange(1, 5);
        for (int c = 0; c < components && !classes.empty(); ++c) {
            const auto& info = *classes[in.ConsumeIntegralInRange<size_t>(0, classes.size() - 1)];
            std::string component = "<component cclass=\"" + info.name() + "\"";
            addFields(in, info, component);
            if (info.name() == "brenvale.components::Behaviour" && !scripts.empty()) {
                auto it = scripts.begin();
                std::advance(it, in.ConsumeIntegralInRange<size_t>(0, scripts.size() - 1));
                component += " script=\"" + it->first + "\"";
                // The script's fields go on the same tag after the component's own, so a script
                // field whose name is already written is dropped rather than repeated. A script
                // without a class record gets its name only.
                if (it->second) addFields(in, *it->second, component);
            }
            out += component + "/>";
        }
        out += "</entity>";
    }
    return out + "</level>";
}

}  // namespace fuzz
