// The artwork's pixmaps at the device pixel ratios of real screens.
#include "backends/qt/view/artwork.h"

#include <QPixmap>

#include <gtest/gtest.h>

namespace velmora {
namespace {

TEST(Artwork, APictureKeepsItsLogicalSizeAtEveryRatioThatSharesItsPixels) {
    initArtwork();
    ASSERT_TRUE(hasArtwork("velmora-icon"));
    // 32 device pixels: the window icon's 32 at ratio 1 and a 16-point icon at ratio 2.
    struct Case {
        QSizeF logical;
        qreal ratio;
    } const cases[] = {{{32, 32}, 1.0}, {{16, 16}, 2.0}, {{32, 32}, 1.0}, {{21.333, 21.333}, 1.5}};
    for (const Case& c : cases) {
        const QPixmap pm = artworkPixmap("velmora-icon", c.logical, c.ratio);
        EXPECT_EQ(pm.devicePixelRatio(), c.ratio) << c.ratio;
        EXPECT_EQ(pm.deviceIndependentSize().toSize(), c.logical.toSize()) << c.ratio;
    }
}

}  // namespace
}  // namespace velmora
