// The GUI tests run with a QApplication on Qt's offscreen platform, so they
// need no display.
#include <gtest/gtest.h>

#include <QApplication>

#include "design/number_format.h"

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kvadrelon"));
    PostaviDecimalniZnak('.');
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
