/*
 * Runs the Gui on a headless host and checks both its input handling and its pixels. Pointer
 * events are injected into the host, the kit draws and reads them during a frame, and the
 * resulting actions run only in dispatchPending() after it. Each test starts with one window at
 * the right of the picture holding a Save button, and the area to its left belongs to the game.
 * Pixel tests call drawFrame() themselves and read the picture back.
 */
#include "platform/ui/Gui.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <utility>

#include "platform/gpu/Context.h"
#include "platform/host/Host.h"
#include "platform/ui/Button.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/ColourChooser.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/FittedText.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"
#include "platform/ui/ScrollPane.h"
#include "platform/ui/Stepper.h"
#include "platform/ui/TextInput.h"
#include "platform/ui/VBox.h"
#include "support/HeadlessHost.h"

namespace platform::ui {
namespace {

class GuiTest : public ::testing::Test {
protected:
    GuiTest() {
        window->title = "Editor";
        window->titleColour = 0xccccff;
        // Covers x from 800 to 1050, which the pixel and pointer positions in the tests rely on.
        window->move(800, 0);
        window->setSize(250, 500);
        button->move(10, 10);
        button->setSize(60, 20);
        window->addChild(button);
        gui.addWindow(window);
    }

    // One frame as the host runs it: the kit draws at the present, its actions run afterwards.
    void frame() {
        context.clear(0, 0, 0, 1);
        context.present();
        // Comes after present() because handlers may remove windows and controls that the drawing
        // is still using.
        gui.dispatchPending();
    }
    // Where the button lies on the window: below the title bar and the padding.
    void clickButton() {
        // The 10 is the button's own offset and the 5 a point inside its 60 by 20 pixels. Moving
        // the button in the constructor means changing both lines.
        const double bx = 800 + Window::padding + 10 + 5;
        const double by = Window::titleBarHeight + Window::padding + 10 + 5;
        // Hover, press and release each get a frame of their own, so the kit sees them as separate
        // states. The click counts once the release has been drawn and dispatched.
        host->injectTouchMove(0, bx, by);
        frame();
        host->injectTouchDown(0, bx, by);
        frame();
        host->injectTouchUp(0);
        frame();
    }

    // Order matters: context is built from host, and gui from both. Members are destroyed in
    // reverse, so gui goes first of the three.
    std::unique_ptr<host::Host> host = support::headlessHost({"editor", 1285, 500});
    gpu::Context context{*host};
    Gui gui{*host, context};
    std::shared_ptr<Window> window = std::make_shared<Window>();
    std::shared_ptr<Button> button = std::make_shared<Button>("Save");
};

TEST_F(GuiTest, APressOnAButtonClicksItAfterTheFrame) {
    int clicks = 0;
    button->clickSignal.add(this, [&] { ++clicks; });
    clickButton();
    EXPECT_EQ(clicks, 1);
    host->injectTouchMove(0, 400, 250);  // over the picture, away from the kit
    // The kit learns the new pointer position only by running a frame.
    frame();
    EXPECT_FALSE(gui.wantsPointer());
}

TEST_F(GuiTest, AHandlerMayDropTheWindowThatCalledIt) {
    int clicks = 0;
    button->clickSignal.add(this, [&] {
        ++clicks;
        gui.removeWindow(*window);
        window.reset();
        // Released last, since this lambda is registered with the button's own signal. Whatever
        // sends the click must keep the button alive until its handlers return.
        button.reset();
    });
    clickButton();
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(gui.windows().empty());
    // A further frame must run without reaching for the window or button just dropped.
    frame();
}

TEST_F(GuiTest, ADisabledButtonTakesNoClick) {
    int clicks = 0;
    button->clickSignal.add(this, [&] { ++clicks; });
    // The pointer path is the same as in the click test, so only this flag can account for the
    // missing click.
    button->enabled = false;
    clickButton();
    EXPECT_EQ(clicks, 0);
}

TEST_F(GuiTest, DrawsEveryKindOfControlAndItsTitleBarInItsColour) {
    auto pane = std::make_shared<ScrollPane>();
    pane->move(0, 40);
    pane->setSize(240, 200);
    auto box = std::make_shared<VBox>();
    box->width = 230;
    auto label = std::make_shared<Label>("x:");
    label->height = 15;
    label->marked = true;
    auto input = std::make_shared<TextInput>("12");
    auto combo = std::make_shared<ComboBox>();
    combo->setItems({"a", "b"});
    auto stepper = std::make_shared<Stepper>();
    auto check = std::make_shared<CheckBox>("bold");
    auto colour = std::make_shared<ColourChooser>();
    auto picture = std::make_shared<Picture>();
    for (const auto& c :
         std::initializer_list<std::shared_ptr<Control>>{input, combo, stepper, check, colour}) {
        c->setSize(120, 15);
    }
    picture->setSize(32, 32);
    for (const auto& c : std::initializer_list<std::shared_ptr<Control>>{label, input, combo, stepper, check,
                                                                         colour, picture})
        box->addChild(c);
    pane->content = box;
    window->addChild(pane);
    // Set before anything is drawn, when the content has not been laid out yet, so the limit is
    // checked only after the frames below.
    pane->setScrollY(1000);  // beyond the content: held within the range
    context.clear(0, 0, 0, 1);
    // Called directly, without a present, so that readPixels() sees the picture just drawn.
    gui.drawFrame();
    const gpu::Image titleBar = context.readPixels({1000, 5, 1, 1});
    const auto title = titleBar.pixel(0, 0);
    // The colour 0xccccff splits into 204, 204 and 255; the tolerance of 2 allows for rounding on
    // the way to the pixel.
    EXPECT_NEAR(title[0], 0xcc, 2);
    EXPECT_NEAR(title[1], 0xcc, 2);
    EXPECT_NEAR(title[2], 0xff, 2);
    const gpu::Image game = context.readPixels({100, 100, 1, 1});
    EXPECT_EQ(game.pixel(0, 0)[0], 0) << "the game's area stays the game's";
    frame();
    EXPECT_LE(pane->scrollY(), box->height);
}

TEST_F(GuiTest, ACentredLabelCentresItsTextAcrossItsWidth) {
    // The columns of the label's row that carry its white text, from the window's content.
    const auto inkColumns = [this](bool centred) {
        auto label = std::make_shared<Label>("MM");
        label->move(0, 40);
        label->setSize(200, 15);
        label->textColour = 0xFFFFFF;
        label->centred = centred;
        window->addChild(label);
        context.clear(0, 0, 0, 1);
        gui.drawFrame();
        // Both calls put their label on the same row, so the first must be gone before the second
        // is drawn, or its ink would be measured too.
        window->removeChild(*label);
        const int left = 800 + int(Window::padding), top = int(Window::titleBarHeight + Window::padding) + 40;
        const gpu::Image row = context.readPixels({left, top, 200, 15});
        // Starting values for a row with no ink. They make the check that plainFirst is below 10
        // fail, instead of passing on an empty picture.
        int first = 200, last = -1;
        for (int y = 0; y < 15; ++y)
            for (int x = 0; x < 200; ++x)
                if (row.pixel(x, y)[0] > 200 && row.pixel(x, y)[2] > 200) {
                    // Asking for both red and blue above 200 picks out the white text against the
                    // window's background.
                    first = std::min(first, x);
                    last = std::max(last, x);
                }
        return std::pair{first, last};
    };
    const auto [plainFirst, plainLast] = inkColumns(false);
    ASSERT_LT(plainFirst, 10);
    const auto [first, last] = inkColumns(true);
    // The uncentred label serves as the ruler, so no font width is assumed. For a width of 14 the
    // centred ink should run from about 93 to 107.
    const int textWidth = plainLast - plainFirst;
    EXPECT_NEAR(first, (200 - textWidth) / 2, 3);
    EXPECT_NEAR(last, (200 + textWidth) / 2, 3);
}

TEST_F(GuiTest, ACaptionTooWideForItsRoomIsDrawnSmallerThenCutWithDots) {
    gui.drawFrame();  // the kit's font, as the controls measure it while drawing
    const std::string name = "partner_shooter";
    const double full = 7.0 * double(name.size());  // the kit's 13-pixel font is 7 pixels a character
    struct Case {
        double room;
        std::string text;
        bool smaller;
    };
    // The name has 15 characters, so it is 105 pixels wide at full size and fits 84 when shrunk to
    // 0.8. For 50 pixels it is cut as well: "partner..." is 70 wide and fits at about 0.71. With
    // 14 pixels only the dots are left.
    for (const Case& k : {Case{full, name, false}, Case{full * 0.8, name, true}, Case{50, "partner...", true},
                          Case{14, "...", true}}) {
        const FittedText fitted = fitText(name, k.room);
        EXPECT_EQ(fitted.text, k.text) << k.room;
        EXPECT_EQ(fitted.scale < 1, k.smaller) << k.room;
        // The scale has a floor; below it, text is cut instead of shrunk further.
        EXPECT_GE(fitted.scale, FittedText::smallest);
    }
}

}  // namespace
}  // namespace platform::ui
