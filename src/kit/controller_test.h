// A seam for the controller tests: controllers without a window.
#pragma once

namespace kit::test {

// SDL's controller support starts, the first controller is opened, and
// PumpMessages takes the controllers' events (one plugged in later is opened
// then, one pulled out is closed) as the window's loop does. -1 when SDL
// cannot start it.
int StartControllers();
void StopControllers();

}  // namespace kit::test
