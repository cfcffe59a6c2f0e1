#pragma once

#include <memory>
#include <string>

#include "brenvale/views/valueEditors/Editor.h"
#include "brenvale/views/valueEditors/ValueCodec.h"
#include "platform/ecs/Entity.h"
#include "platform/ui/Picture.h"
#include "platform/ui/Stepper.h"

namespace brenvale::views::valueEditors {

// Codec of "brenvale.objects::TileMapData" fields: the offsets, the grid's size and a
// (column, row, value) triple for every cell that is not empty, as in
// {offsetX:'0',offsetY:'0',width:'2',height:'2',cells:'['0','1','5','1','0','3']'}.
// A map without columns has height 0. Reading throws std::out_of_range for a triple whose
// column lies outside the width, and for a grid or column larger than the drawing can hold;
// the field then keeps its value. Compare never finds two maps equal.
// Its widget is the tile palette of the entity selected in the editor: an "edit" toggle that blocks the
// editor's selection while on, the picked tile's column and row, and the tile set's tiles, m a row as
// the tile set has them, where a press picks a tile.
class TileMapDataValueEditor : public Editor {
public:
    // The palette's top in the widget.
    static constexpr double paletteTop = 69;

    // Throws WidgetError without an editor system, a selection, a sprite drawable or an "idle" label.
    TileMapDataValueEditor(const NameValuePair& pair, double width);

    static std::string serialize(const std::string& name, const Value& value);
    static Value deserialize(const std::string& text);
    static Value copy(const Value& value);
    static bool compare(const Value& a, const Value& b);
    static void setTo(Object& target, const std::string& field, const Value& source);

    void dispose() override;

private:
    void pick(double px, double py);
    // After a stepper's change: the selected column or row, within the tile set.
    void stepped(bool column);

    std::shared_ptr<platform::ecs::Entity> entity_;
    std::shared_ptr<platform::ui::Button> editButton_;
    std::shared_ptr<platform::ui::Stepper> tileX_ = std::make_shared<platform::ui::Stepper>();
    std::shared_ptr<platform::ui::Stepper> tileY_ = std::make_shared<platform::ui::Stepper>();
    std::shared_ptr<platform::ui::Panel> palette_;
    std::shared_ptr<platform::ui::Picture> pressArea_;
    int perRow_ = 1;
    int tiles_ = 0;
    double tileSize_ = 0;
};

}  // namespace brenvale::views::valueEditors
