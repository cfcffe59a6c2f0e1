#pragma once

namespace brenvale::utils {

// Where the fixed logical render area lands on the screen: scaled to the stage's width,
// or to its height when that is too tall, centred horizontally and kept at the top.
struct ScreenFit {
    double realWidth = 0;  // picture size in screen pixels
    double realHeight = 0;
    double viewScale = 1;     // screen pixels per logical pixel, always above 0
    double stageOffsetX = 0;  // left edge of the picture, in screen pixels
};

// A stage side below one pixel (a minimised or not yet sized window) counts as one pixel,
// and a render side that is not a positive number takes the stage's, so the scale is
// always a positive finite number that coordinate conversions can divide by.
ScreenFit fitScreen(double stageWidth, double stageHeight, double renderWidth, double renderHeight);

}  // namespace brenvale::utils
