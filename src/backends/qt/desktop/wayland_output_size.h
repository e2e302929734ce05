#pragma once
// The pixel size of a Wayland output, as the compositor's own mode says.
// Qt gives a screen's size in the compositor's logical units, and those are
// not the same on every compositor: at an output scale of 2, kwin's are half
// the pixels, while mutter's (without its fractional scaling) are the pixels
// themselves; Qt's device pixel ratio cannot tell the two apart, the output's
// mode can.
#include <QSize>
#include <QString>

#include <optional>

namespace velmora {

// The current mode of the output named name (or of the only output, when the compositor names
// none); nothing when the program is not a Wayland client or the output is not found.
std::optional<QSize> waylandOutputPixels(const QString& name);

}  // namespace velmora
