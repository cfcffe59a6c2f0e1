#pragma once

#include <cstdint>
#include <functional>
#include <memory>

namespace platform::ui {

class Frame;

// 0xRRGGBB.
using Colour = std::uint32_t;

// A control of the editor's kit: a retained object placed in its parent's content area (pixels from
// the parent's top-left, y down), drawn through Dear ImGui at every frame of the Gui that shows it.
//
// Controls live in std::shared_ptr (make them with std::make_shared). What a user does to a control
// in a frame reaches it after that frame, when nothing is being drawn, and only if the control still
// exists then: a handler may rebuild or drop any control, the one that called it included.
//
// Each user action is also a public operation (click, choose, type, ...): the frame calls it, and code
// and tests call it to stand for the user. Setters (setText, select, setValue, ...) send nothing.
class Control : public std::enable_shared_from_this<Control> {
public:
    virtual ~Control() = default;

    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
    bool visible = true;
    // A disabled control is drawn greyed and takes no action.
    bool enabled = true;

    void move(double toX, double toY) {
        x = toX;
        y = toY;
    }
    void setSize(double toWidth, double toHeight) {
        width = toWidth;
        height = toHeight;
    }

    // Draws the control with its top-left at origin + (x, y), in the coordinates of the window being
    // drawn. Part of the frame: called by the Gui and by containers.
    void draw(Frame& frame, double originX, double originY);

protected:
    virtual void drawControl(Frame& frame, double left, double top) = 0;
    // Runs the action after the frame, if this control still exists then.
    void later(Frame& frame, std::function<void()> action);
};

}  // namespace platform::ui
