#include "brenvale/views/valueEditors/PointsArrayValueEditor.h"

#include <memory>

#include "brenvale/objects/PointsArray.h"
#include "brenvale/views/valueEditors/QuotedList.h"
#include "platform/reflect/ClassInfo.h"
#include "platform/reflect/NumberText.h"

namespace brenvale::views::valueEditors {

using objects::PointsArray;

namespace {

Value pointsWith(std::vector<double> points) {
    auto value = std::make_shared<PointsArray>();
    value->points = std::move(points);
    return value;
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
    for (const Value& item : readQuotedList(text)) points.push_back(item.toNumber());
    return pointsWith(std::move(points));
}

Value PointsArrayValueEditor::copy(const Value& value) {
    const auto held = value.objectAs<PointsArray>();
    return held ? pointsWith(held->points) : Value();
}

bool PointsArrayValueEditor::compare(const Value& a, const Value& b) {
    const auto left = a.objectAs<PointsArray>();
    const auto right = b.objectAs<PointsArray>();
    return left && right && left->points == right->points;  // a NaN coordinate never equals
}

void PointsArrayValueEditor::setTo(Object& target, const std::string& field, const Value& source) {
    const auto from = source.objectAs<PointsArray>();
    if (!from) return;
    if (const auto held = platform::reflect::getField(target, field).objectAs<PointsArray>())
        held->points = from->points;
    else
        platform::reflect::setField(target, field, pointsWith(from->points));
}

}  // namespace brenvale::views::valueEditors
