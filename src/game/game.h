#pragma once
// Game start and stop, as the rest of the program calls them.

namespace velmora {

class App;

// Starts a game.
void RUN(App& app);
// Stops the game; the game-over sequence follows.
void Stop1(App& app);

}  // namespace velmora
