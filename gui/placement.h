// Where the program's other windows open: on the free area of the main
// window's screen, never past its edges.
#pragma once

#include <QRect>
#include <QSize>

class QWidget;

// A frame of size Velicina beside the main window's frame Glavni on the free
// area Podrucje: right of it where there is room, else left of it, else at
// the area's right edge over the main window; its top at the main window's
// top, moved up as far as it must. A frame larger than the area shrinks to it.
QRect PolozajUzProzor(const QRect& Podrucje, const QRect& Glavni, const QSize& Velicina);

// The frame moved onto the area, no larger than it, moved as little as it can.
QRect NaPodrucju(const QRect& Podrucje, const QRect& Okvir);

// A window of the program moved (and shrunk, as far as its minimum size
// allows) so that its frame lies on the free area of Glavni's screen. A
// window not yet decorated by the window manager is given Glavni's frame.
void SmjestiNaEkran(QWidget& Prozor, const QWidget& Glavni);
// The same, placed beside Glavni by PolozajUzProzor.
void SmjestiUzProzor(QWidget& Prozor, const QWidget& Glavni);
