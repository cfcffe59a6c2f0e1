/*
 * Fits the render area to the stage's width first, then to its height if the result is too tall.
 * Sides are made usable beforehand, so no division meets a zero.
 */
#include "brenvale/utils/ScreenFit.h"

#include <cmath>

namespace brenvale::utils {

namespace {

bool usable(double side) {
    return std::isfinite(side) && side > 0;
}

double atLeastOnePixel(double side) {
    return usable(side) && side >= 1 ? side : 1;
}

}  // namespace

ScreenFit fitScreen(double stageWidth, double stageHeight, double renderWidth, double renderHeight) {
    const double stageW = atLeastOnePixel(stageWidth);
    const double stageH = atLeastOnePixel(stageHeight);
    const double renderW = usable(renderWidth) ? renderWidth : stageW;
    const double renderH = usable(renderHeight) ? renderHeight : stageH;

    ScreenFit fit;
    fit.realWidth = stageW;
    fit.realHeight = fit.realWidth * renderH / renderW;
    // Stage 1920×1080, render area 800×600: the width gives a height of 1440, over 1080, so the
    // picture becomes 1440×1080, with scale 1.8 and offset 240.
    if (fit.realHeight > stageH) {
        fit.realHeight = stageH;
        fit.realWidth = fit.realHeight * renderW / renderH;
    }
    fit.viewScale = fit.realWidth / renderW;
    // No vertical offset: on a screen taller than the fit the picture sits at the top.
    fit.stageOffsetX = fit.realWidth < stageW ? (stageW - fit.realWidth) / 2 : 0;
    return fit;
}

}  // namespace brenvale::utils
