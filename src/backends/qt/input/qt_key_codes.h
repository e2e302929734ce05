#pragma once
// Qt key codes to the virtual-key codes the game's keyboard handler reads.
namespace velmora {

// 0 when the key has no code the game knows.
int virtualKeyCode(int qtKey);

}  // namespace velmora
