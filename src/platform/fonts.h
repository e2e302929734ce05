#pragma once
// The window faces the game names, mapped to the look-alikes Debian ships.
#include <string>

namespace velmora {

struct FontFace {
    std::string family;
    bool fixedPitch;
    // The substitute runs wider than the face the boxes were laid out for: its pixel size
    // is this share of the named face's, so that the game's captions fit their boxes.
    double scale = 1.0;
};

// "ＭＳ Ｐゴシック" -> IPAPGothic (at 0.9 of the size), "ＭＳ ゴシック" -> IPAGothic, "Arial" -> Liberation Sans,
// "Times New Roman" -> Liberation Serif; any other name stays as it is.
FontFace substituteFace(const std::string& name);

// Points to logical pixels at 15 twips per pixel (20 twips per point).
inline double pointsToPixels(double points) { return points * 20.0 / 15.0; }

}  // namespace velmora
