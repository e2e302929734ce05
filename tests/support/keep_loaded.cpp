// Preloaded into the sanitizer build's program by the Wayland tests: no library is unloaded before
// the program ends. The leak check runs at the very end; by then EGL has let Mesa's driver go, and
// what the driver still held (found through its own variables while it was loaded) would count as
// leaked, in a library that no longer has a name to excuse it by.
extern "C" int dlclose(void*) { return 0; }
