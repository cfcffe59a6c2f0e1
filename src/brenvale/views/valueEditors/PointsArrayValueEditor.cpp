/*
 * Converts a polygon's points to and from a list of quoted numbers. The points are one flat run of
 * coordinates, x before y, and every operation here works on that run without grouping it into
 * pairs. QuotedList handles the brackets and quotes, and ListCodec handles absent values and the
 * choice between filling the target's object and making a new one.
 */
#include "brenvale/views/valueEditors/PointsArrayValueEditor.h"

#include <memory>

#include "brenvale/objects/PointsArray.h"
#include "brenvale/views/valueEditors/ListCodec.h"
#include "brenvale/views/valueEditors/QuotedList.h"
#include "platform/reflect/ClassInfo.h"
#include "platform/reflect/NumberText.h"

namespace brenvale::views::valueEditors {

using objects::PointsArray;
using Codec = ListCodec<PointsArray>;

namespace {

void assign(PointsArray& to, const PointsArray& from) {
    // The vector assignment replaces the whole contents, so the target's old points go and the two
    // arrays share no storage.
    to.points = from.points;
}

}  // namespace

std::string PointsArrayValueEditor::serialize(const std::string& name, const Value& value) {
    const auto held = value.objectAs<PointsArray>();
    if (!held) return {};
    std::vector<std::string> texts;
    for (const double point : held->points) texts.push_back(platform::reflect::numberToText(point));
    return attributeText(name, quotedList(texts));
}

Value PointsArrayValueEditor::deserialize(const std::string& text) {
    std::vector<double> points;
    // Each quoted item is converted on its own, so ['1','2'] gives the coordinates 1 and 2 in that
    // order.
    for (const Value& item : readQuotedList(text)) points.push_back(item.toNumber());
    auto value = std::make_shared<PointsArray>();
    value->points = std::move(points);
    return value;
}

Value PointsArrayValueEditor::copy(const Value& value) {
    return Codec::copy(value, assign);
}

bool PointsArrayValueEditor::compare(const Value& a, const Value& b) {
    const auto left = a.objectAs<PointsArray>();
    const auto right = b.objectAs<PointsArray>();
    // The order of the points matters: the same polygon starting at another corner is different.
    // Two empty arrays are equal.
    return left && right && left->points == right->points;  // a NaN coordinate never equals
}

void PointsArrayValueEditor::setTo(Object& target, const std::string& field, const Value& source) {
    Codec::setTo(target, field, source, assign);
}

}  // namespace brenvale::views::valueEditors
