/*
 * Writes an asset name as a one-entry record and reads it back.
 */
#include "brenvale/views/valueEditors/AssetReference.h"

#include "brenvale/utils/DataOperations.h"

namespace brenvale::views::valueEditors {

std::string assetReferenceText(const std::string& asset) {
    return "{asset:'" + asset + "'}";
}

std::optional<std::string> readAssetName(std::string_view text) {
    const Value parsed = utils::DataOperations::stringToObject(text);
    if (!parsed.isRecord()) return std::nullopt;
    const Value* asset = parsed.record().find("asset");
    // A missing entry is kept apart from an empty name, because callers treat a text without an
    // asset entry as a case of its own.
    if (!asset) return std::nullopt;
    return asset->toText();
}

}  // namespace brenvale::views::valueEditors
