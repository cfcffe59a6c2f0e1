/*
 * Tests the controls as plain objects, with no host, window or drawing. Setters are told apart
 * from user actions such as type(), click() and choose() by counting signal dispatches: setters
 * change state silently, user actions send once. The rest covers how controls treat values out of
 * range and how a VBox places its children.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/Button.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/ColourChooser.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Stepper.h"
#include "platform/ui/TextInput.h"
#include "platform/ui/VBox.h"

namespace platform::ui {
namespace {

// Counts a signal's dispatches.
struct Count {
    int n = 0;
    template <class S>
    explicit Count(S& signal) {
        // The generic lambda accepts whatever arguments a signal sends, so one Count serves them
        // all. It captures this, so a Count must not be moved or destroyed while its signal can
        // still be sent.
        signal.add(this, [this](const auto&...) { ++n; });
    }
};

TEST(Controls, SettersSendNothingAndUserActionsSendOnce) {
    TextInput input("a");
    Count typed(input.changeSignal);
    input.setText("b");
    EXPECT_EQ(typed.n, 0);
    input.type("c");
    EXPECT_EQ(input.text(), "c");
    EXPECT_EQ(typed.n, 1);

    Button toggle("edit");
    toggle.toggle = true;
    Count clicks(toggle.clickSignal);
    toggle.click();
    EXPECT_TRUE(toggle.selected);
    toggle.click();
    EXPECT_FALSE(toggle.selected);
    EXPECT_EQ(clicks.n, 2);

    CheckBox box;
    Count ticks(box.changeSignal);
    box.click();
    EXPECT_TRUE(box.checked);
    EXPECT_EQ(ticks.n, 1);

    ColourChooser chooser;
    // The top byte, 0xff, is dropped and the low 24 bits are kept.
    chooser.pick(0xff123456);
    EXPECT_EQ(chooser.colour, 0x123456u);
}

TEST(Controls, AComboShowsItsPromptUntilAnItemIsChosen) {
    ComboBox combo;
    combo.prompt = "-";
    combo.setItems({"a", "b", "c"});
    Count changes(combo.changeSignal);
    EXPECT_EQ(combo.shownText(), "-");
    combo.selectLabel("b");
    EXPECT_EQ(combo.selectedIndex(), 1);
    EXPECT_EQ(combo.shownText(), "b");
    // An unknown label clears the choice instead of keeping "b".
    combo.selectLabel("z");
    EXPECT_EQ(combo.selectedIndex(), ComboBox::none);
    combo.choose(7);  // no such item
    EXPECT_EQ(changes.n, 0);
    combo.choose(2);
    EXPECT_EQ(combo.shownText(), "c");
    EXPECT_EQ(changes.n, 1);
    // New items drop the old choice; index 2 would not exist in a list of one.
    combo.setItems({"x"});
    EXPECT_EQ(combo.shownText(), "-");
}

TEST(Controls, AStepperKeepsItsValueInItsRange) {
    struct Case {
        double low, high, entered, kept;
    };
    // NaN falls to the low end instead of being stored, 2.5 shows that values are not rounded, and
    // a reversed range of 3 to 1 yields its low, 3.
    const std::vector<Case> cases{{0, 4, 2, 2},     {0, 4, 9, 4}, {0, 4, -1, 0}, {0, 4, std::nan(""), 0},
                                  {0, 4, 2.5, 2.5}, {3, 1, 2, 3}};
    for (const auto& c : cases) {
        Stepper stepper;
        stepper.setRange(c.low, c.high);
        stepper.stepTo(c.entered);
        EXPECT_EQ(stepper.value(), c.kept) << c.entered << " in " << c.low << " to " << c.high;
    }
    Stepper stepper;
    stepper.setValue(3);
    stepper.setRange(0, 1);
    EXPECT_EQ(stepper.value(), 1) << "a narrower range takes the value in";
}

TEST(Controls, AVBoxStacksItsVisibleChildren) {
    VBox box;
    box.spacing = 2;
    std::vector<std::shared_ptr<Button>> buttons;
    for (const double h : {10.0, 20.0, 30.0}) {
        buttons.push_back(std::make_shared<Button>());
        buttons.back()->height = h;
        box.addChild(buttons.back());
    }
    // A hidden child takes neither height nor spacing: the third button lands at 10 + 2 = 12 and
    // the box is 12 + 30 = 42 high. Counting a gap for the hidden one would give 14 and 44.
    buttons[1]->visible = false;
    box.layout();
    EXPECT_EQ(buttons[0]->y, 0);
    EXPECT_EQ(buttons[2]->y, 12);
    EXPECT_EQ(box.height, 42);
    box.removeChild(*buttons[0]);
    box.layout();
    EXPECT_EQ(buttons[2]->y, 0);
    EXPECT_EQ(box.height, 30);
}

}  // namespace
}  // namespace platform::ui
