#pragma once
#include "platform/element.h"

#include <QFont>

namespace velmora {

// The Qt font of an element's font, through the face substitution table.
QFont qfontFor(const Font& font);

}  // namespace velmora
