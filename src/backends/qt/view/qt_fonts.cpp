/*
 * Turns an element's font into a Qt font sized in pixels, with the substitute face's scale
 * applied.
 */
#include "backends/qt/view/qt_fonts.h"

#include "platform/fonts.h"

namespace velmora {

QFont qfontFor(const Font& font) {
    FontFace face = substituteFace(font.name);
    QFont f(QString::fromStdString(face.family));
    f.setFixedPitch(face.fixedPitch);
    f.setStyleHint(face.fixedPitch ? QFont::Monospace : QFont::SansSerif);
    // Rounds to the nearest pixel, at least 1, since Qt refuses a size of 0.
    f.setPixelSize(std::max(1, static_cast<int>(pointsToPixels(font.size) * face.scale + 0.5)));
    f.setBold(font.bold);
    f.setItalic(font.italic);
    f.setUnderline(font.underline);
    return f;
}

}  // namespace velmora
