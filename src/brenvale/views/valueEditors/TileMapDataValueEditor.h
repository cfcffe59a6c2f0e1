#pragma once

#include <string>

#include "brenvale/views/valueEditors/ValueCodec.h"

namespace brenvale::views::valueEditors {

// Codec of "brenvale.objects::TileMapData" fields: the offsets, the grid's size and a
// (column, row, value) triple for every cell that is not empty, as in
// {offsetX:'0',offsetY:'0',width:'2',height:'2',cells:'['0','1','5','1','0','3']'}.
// A map without columns has height 0. Reading throws std::out_of_range for a triple whose
// column lies outside the width, and for a grid or column larger than the drawing can hold;
// the field then keeps its value. Compare never finds two maps equal.
class TileMapDataValueEditor {
public:
    static std::string serialize(const std::string& name, const Value& value);
    static Value deserialize(const std::string& text);
    static Value copy(const Value& value);
    static bool compare(const Value& a, const Value& b);
    static void setTo(Object& target, const std::string& field, const Value& source);
};

}  // namespace brenvale::views::valueEditors
