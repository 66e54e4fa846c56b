// Kvadrelon: the program starts with its one window.
#include <QApplication>
#include <QLocale>

#include "design/number_format.h"
#include "gui/icon.h"
#include "gui/main_window.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kvadrelon"));
    QApplication::setOrganizationName(QStringLiteral("Kvadrelon"));
    QGuiApplication::setDesktopFileName(QStringLiteral("kvadrelon"));
    QApplication::setWindowIcon(IkonaPrograma());
    UcitajPrijevodeQt();

    // Numbers are written with the user's decimal separator.
    const QString znak = QLocale().decimalPoint();
    PostaviDecimalniZnak(znak.size() == 1 && znak.at(0).unicode() < 0x80 ? znak.at(0).toLatin1() : '.');

    TForm1 Form1;
    Form1.show();
    // A project named on the command line (the desktop's "open with").
    const QStringList argumenti = QApplication::arguments();
    if (argumenti.size() > 1)
        Form1.OtvoriProjekt(argumenti.at(1).toStdString());
    return app.exec();
}
