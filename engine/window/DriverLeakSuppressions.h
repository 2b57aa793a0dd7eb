#pragma once

namespace engine {

// In sanitizer builds, keeps the loaded GL driver's libraries from unloading, so
// that leaks inside the driver carry its name and are suppressed; elsewhere nothing.
void PinGraphicsDriver();

}  // namespace engine
