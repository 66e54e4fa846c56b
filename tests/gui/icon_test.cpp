// The window has the program's icon without an installed desktop theme
// (Windows, or running from the build folder).
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QPixmap>

#include "gui/icon.h"

namespace {

TEST(Ikona, TheBuiltInDrawingIsTheIconWithoutATheme)
{
    const QIcon ikona = IkonaPrograma();
    ASSERT_FALSE(ikona.isNull());
    const QImage slika = ikona.pixmap(64, 64).toImage();
    ASSERT_EQ(slika.size(), QSize(64, 64));
    // The drawing's blue frame and its light section (gui/kvadrelon.svg).
    EXPECT_EQ(QColor(slika.pixel(6, 32)).name(), QStringLiteral("#2c6fbb"));
    EXPECT_EQ(QColor(slika.pixel(32, 30)).name(), QStringLiteral("#eef1f4"));
}

}  // namespace
