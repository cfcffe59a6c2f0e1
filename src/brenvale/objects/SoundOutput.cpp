/*
 * Creates the shared sound output on demand and lets callers ask for it without creating it.
 */
#include "brenvale/objects/SoundOutput.h"

#include <iostream>

namespace brenvale::objects {

namespace {

std::unique_ptr<SoundOutput>& holder() {
    static std::unique_ptr<SoundOutput> output;
    return output;
}

}  // namespace

SoundOutput::SoundOutput(Key)
    : device_(std::make_unique<platform::audio::AudioDevice>()),
      mixer_(std::make_unique<platform::audio::Mixer>(*device_)) {
    if (!device_->problem().empty()) std::cerr << "sound: " << device_->problem() << '\n';
}

SoundOutput& SoundOutput::instance() {
    std::unique_ptr<SoundOutput>& output = holder();
    if (!output) output = std::make_unique<SoundOutput>(Key());
    return *output;
}

SoundOutput* SoundOutput::opened() {
    return holder().get();
}

}  // namespace brenvale::objects
