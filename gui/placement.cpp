#include "gui/placement.h"

#include <algorithm>

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

QRect NaPodrucju(const QRect& Podrucje, const QRect& Okvir)
{
    const QSize s = Okvir.size().boundedTo(Podrucje.size());
    const int x = std::clamp(Okvir.x(), Podrucje.left(), Podrucje.left() + Podrucje.width() - s.width());
    const int y = std::clamp(Okvir.y(), Podrucje.top(), Podrucje.top() + Podrucje.height() - s.height());
    return QRect(QPoint(x, y), s);
}

QRect PolozajUzProzor(const QRect& Podrucje, const QRect& Glavni, const QSize& Velicina)
{
    constexpr int Razmak = 8;
    const QSize s = Velicina.boundedTo(Podrucje.size());
    const int desno = Podrucje.left() + Podrucje.width();
    int x = desno - s.width();
    if (Glavni.left() + Glavni.width() + Razmak + s.width() <= desno)
        x = Glavni.left() + Glavni.width() + Razmak;
    else if (Glavni.left() - Razmak - s.width() >= Podrucje.left())
        x = Glavni.left() - Razmak - s.width();
    return NaPodrucju(Podrucje, QRect(QPoint(x, Glavni.top()), s));
}

namespace {

// The free area of the main window's screen, and the room its frame takes
// around the client area (for a window the manager has not framed yet).
bool Podrucje(const QWidget& Glavni, QRect& Slobodno, QSize& Okvir)
{
    const QScreen* ekran = Glavni.screen() ? Glavni.screen() : QGuiApplication::primaryScreen();
    if (!ekran)
        return false;
    Slobodno = ekran->availableGeometry();
    Okvir = Glavni.frameGeometry().size() - Glavni.geometry().size();
    return true;
}

void Postavi(QWidget& Prozor, const QRect& Cilj, const QSize& Okvir)
{
    const QSize klijent = Cilj.size() - Okvir;
    if (klijent != Prozor.size())
        Prozor.resize(klijent.expandedTo(Prozor.minimumSize()));
    if (Cilj.topLeft() != Prozor.frameGeometry().topLeft())
        Prozor.move(Cilj.topLeft());
}

QSize OkvirProzora(const QWidget& Prozor, const QSize& OkvirGlavnog)
{
    const QSize vlastiti = Prozor.frameGeometry().size() - Prozor.geometry().size();
    return vlastiti.isEmpty() && !OkvirGlavnog.isEmpty() ? OkvirGlavnog : vlastiti;
}

}  // namespace

void SmjestiNaEkran(QWidget& Prozor, const QWidget& Glavni)
{
    QRect slobodno;
    QSize okvirGlavnog;
    if (!Podrucje(Glavni, slobodno, okvirGlavnog))
        return;
    const QSize okvir = OkvirProzora(Prozor, okvirGlavnog);
    const QRect sada(Prozor.frameGeometry().topLeft(), Prozor.size() + okvir);
    const QRect cilj = NaPodrucju(slobodno, sada);
    if (cilj != sada)
        Postavi(Prozor, cilj, okvir);
}

void SmjestiUzProzor(QWidget& Prozor, const QWidget& Glavni)
{
    QRect slobodno;
    QSize okvirGlavnog;
    if (!Podrucje(Glavni, slobodno, okvirGlavnog))
        return;
    const QSize okvir = OkvirProzora(Prozor, okvirGlavnog);
    Postavi(Prozor, PolozajUzProzor(slobodno, Glavni.frameGeometry(), Prozor.size() + okvir), okvir);
}
