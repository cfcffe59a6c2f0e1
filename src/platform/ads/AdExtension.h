#pragma once

namespace platform::ads {

// The stand-in for the phone's advertising extension. The desktop has no advertising network,
// so a request is counted and returns at once: what the game does after asking (its screen
// change) goes on exactly as on a phone where no advertisement is shown.
class AdExtension {
public:
    // Initialises the extension on the first call, then counts the request.
    void showInterstitial();

    bool initialised() const { return initialised_; }
    long interstitialRequests() const { return interstitialRequests_; }

private:
    bool initialised_ = false;
    long interstitialRequests_ = 0;
};

}  // namespace platform::ads
