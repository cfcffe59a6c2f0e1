/*
 * Marks the extension as initialised and adds one to the request count.
 */
#include "platform/ads/AdExtension.h"

namespace platform::ads {

void AdExtension::showInterstitial() {
    initialised_ = true;
    ++interstitialRequests_;
}

}  // namespace platform::ads
