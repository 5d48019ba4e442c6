// The platform tests link only the platform layer, and the demo screen belongs to the app, so its
// one source file is built into them here. The app library's copy is then never pulled in.
#include "app/demo_screen.cpp"
