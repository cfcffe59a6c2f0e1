#pragma once

namespace brenvale {

// Fills the class table, the value codecs, the component registry and the exclusions
// with the engine's own classes. Called by the application base's constructor; safe to
// call again.
void registerEngineClasses();

}  // namespace brenvale
