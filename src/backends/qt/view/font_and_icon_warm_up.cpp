#include "backends/qt/view/font_and_icon_warm_up.h"

#include <QFontDatabase>
#include <QImageReader>

namespace velmora {

WarmUp::WarmUp()
    : thread_([] {
          QFontDatabase::families();
          // A picture file of the style's own, as the icons of a box and a menu bar are: its format
          // is asked of every image plugin, which loads them all.
          QImageReader(QStringLiteral(":/qt-project.org/styles/commonstyle/images/standardbutton-ok-16.png")).format();
      }) {}

WarmUp::~WarmUp() { thread_.join(); }

}  // namespace velmora
