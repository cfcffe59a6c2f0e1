#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "game/scripts/btn/DefaultBtnScript.h"
#include "game/systems/gui/ChildCollector.h"

namespace game {
struct GameTables;
}

namespace game::scripts {

// A purchase button of the shop. Its editor id names what it sells: "but_gardens" + plot,
// "but_walls", "but_guns" + gun, "but_partner" + partner. It shows the item's level, the price of
// the next level and whether that can be bought; a press buys one level with the coins of the
// player record in memory. Nothing is saved here: the next won day saves what was bought.
//
// Children, linked to it by their Parent: "coin" (a picture), "coins" (the price text), "ico"
// (the item: a frame per level for plots and the wall, a label per item otherwise) and, where
// the scene has one, "upgrade" (an icon bar lighting one pip per level bought above the first).
class ShopButton : public btn::DefaultBtnScript, public systems::gui::ChildCollector {
    BV_REFLECT(ShopButton)
public:
    static constexpr const char* kGardens = "gardens";
    static constexpr const char* kWalls = "walls";
    static constexpr const char* kGuns = "guns";
    static constexpr const char* kPartners = "partners";

    // What a button of that id sells: the kind ("" for none) and the index in the kind's list
    // (-1 for the wall and for an id that gives none).
    struct Item {
        std::string type;
        int32_t subtype = -1;
    };
    static Item itemOf(const std::string& id);

    // The coins that take an item of the kind from level to level + 1; none where no purchase
    // is sold: a locked item, one at the top (6), an index outside the tables. A plot pays for
    // the vegetable it will grow; the wall pays the cost of the row it stands at.
    static std::optional<int32_t> price(const Item& item, int32_t level, const GameTables& tables);

    const std::string& type() const { return item_.type; }
    int32_t subtype() const { return item_.subtype; }
    // The item's level in the player record; 0 for an id that names no item.
    int32_t level() const;
    // The children by their own editor ids.
    const std::map<std::string, EntityPtr>& children() const { return children_; }
    void addChild(const std::string& id, const EntityPtr& child) override;

    void init(const EntityPtr& joined) override;
    void destruct() override;

    // Redraws the button from the player record: locked, buyable, too dear or at the top, the
    // price, the pips and the icon. locked: drawn as locked whatever the level (the shop's
    // presentation of a new item). Never raises the button's own alpha.
    void updateState(bool locked = false);

    // One purchase per press: further touches before it is made are ignored, even when a redraw
    // of the shop makes the button pressable again meanwhile.
    void downHandler(const EntityPtr& pressed) override;
    // The purchase, in place of the base's callback: the price and one level, when the record
    // still allows it; then the whole shop is redrawn.
    void downCallback() override;
    // The keeper names the item's kind.
    void overHandler(const EntityPtr& hovered) override;

private:
    void setLevel(int32_t level);
    // The child's opacity against the button's; nothing for a child the scene does not give.
    void setChildAlpha(const std::string& id, double alpha) const;
    EntityPtr child(const std::string& id) const;

    Item item_;
    std::map<std::string, EntityPtr> children_;
    bool buying_ = false;
};

}  // namespace game::scripts
