#include "gui/canvas_surface.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPolygon>
#include <QString>
#include <QStringList>

#include <vector>

QColor UQColor(TBoja Boja)
{
    return QColor(static_cast<int>(Boja & 0xFFu), static_cast<int>((Boja >> 8) & 0xFFu),
                  static_cast<int>((Boja >> 16) & 0xFFu));
}

QFont FontSkice(int Piksela, bool Podebljano)
{
    QFont f;
    f.setFamilies(QStringList{QStringLiteral("Arial"), QStringLiteral("Liberation Sans")});
    f.setStyleHint(QFont::SansSerif);
    f.setPixelSize(Piksela);
    f.setBold(Podebljano);
    return f;
}

TCanvasCrtac::TCanvasCrtac(QPainter& Platno, int Sirina, int Visina)
    : platno(Platno), mjerilo(TEkranMjerilo::Za(Sirina, Visina))
{
    // Whole pixels as on a canvas: no smoothing of lines and shapes, so
    // that the edges given are exactly the pixels drawn.
    platno.setRenderHint(QPainter::Antialiasing, false);
    platno.setRenderHint(QPainter::TextAntialiasing, true);
    platno.setPen(QPen(Qt::black, 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    platno.setBrush(QBrush(Qt::white, Qt::SolidPattern));
    platno.setBackgroundMode(Qt::TransparentMode);
}

void TCanvasCrtac::Olovka(TBoja Boja, int Debljina, bool Crtkano)
{
    QPen p(UQColor(Boja));
    p.setCapStyle(Qt::RoundCap);
    p.setJoinStyle(Qt::RoundJoin);
    if (Crtkano) {
        p.setWidth(1);
        p.setStyle(Qt::DashLine);
    } else {
        p.setWidth(mjerilo.SirinaOlovke(Debljina));
        p.setStyle(Qt::SolidLine);
    }
    platno.setPen(p);
}

void TCanvasCrtac::BezOlovke()
{
    QPen p = platno.pen();
    p.setStyle(Qt::NoPen);
    platno.setPen(p);
}

void TCanvasCrtac::Ispuna(TBoja Boja)
{
    platno.setBrush(QBrush(UQColor(Boja), Qt::SolidPattern));
}

void TCanvasCrtac::BezIspune()
{
    QBrush b = platno.brush();
    b.setStyle(Qt::NoBrush);
    platno.setBrush(b);
}

void TCanvasCrtac::Linija(int x1, int y1, int x2, int y2)
{
    platno.drawLine(mjerilo.EkranX(x1), mjerilo.EkranY(y1), mjerilo.EkranX(x2), mjerilo.EkranY(y2));
}

void TCanvasCrtac::Poligon(std::span<const TTocka> Tocke)
{
    if (Tocke.empty())
        return;
    QPolygon p;
    p.reserve(static_cast<qsizetype>(Tocke.size()));
    for (const TTocka& t : Tocke) {
        const TTocka e = mjerilo.Ekran(t);
        p.append(QPoint(e.x, e.y));
    }
    platno.drawPolygon(p, Qt::OddEvenFill);
}

namespace {

// The pixels from (Lijevo, Gore) up to, not including, (Desno, Dolje) as
// the QRect that QPainter fills and outlines over exactly those pixels.
// QPainter's outline of a QRect covers one pixel more to the right and
// below than its fill does, so with a pen the rectangle is one pixel less.
QRect PikseliOkvira(const TEkranOkvir& o, bool ImaOlovku)
{
    const int k = ImaOlovku ? 1 : 0;
    return QRect(o.Lijevo, o.Gore, o.Desno - o.Lijevo - k, o.Dolje - o.Gore - k);
}

}  // namespace

void TCanvasCrtac::Elipsa(int Lijevo, int Gore, int Desno, int Dolje)
{
    // Bars are discs of a few pixels: smoothed, they stay round. The shape,
    // outline included, keeps within the pixels of its box.
    const TEkranOkvir o = EkranOkvir(mjerilo, Lijevo, Gore, Desno, Dolje);
    const QPen& olovka = platno.pen();
    const qreal w = olovka.style() == Qt::NoPen ? 0.0 : olovka.widthF();
    platno.save();
    platno.setRenderHint(QPainter::Antialiasing, true);
    platno.drawEllipse(QRectF(o.Lijevo + w / 2, o.Gore + w / 2, o.Desno - o.Lijevo - w, o.Dolje - o.Gore - w));
    platno.restore();
}

void TCanvasCrtac::Pravokutnik(int Lijevo, int Gore, int Desno, int Dolje)
{
    const TEkranOkvir o = EkranOkvir(mjerilo, Lijevo, Gore, Desno, Dolje);
    platno.drawRect(PikseliOkvira(o, platno.pen().style() != Qt::NoPen));
}

void TCanvasCrtac::Natpis(int x, int y, const std::string& S, int Velicina, TBoja Boja, int Poravnanje,
                          bool Grcki, bool Podebljano)
{
    if (S.empty())
        return;
    const QString tekst = QString::fromStdString(KodnaStranicaUUtf8(S, Grcki));
    // Text leaves pen, brush and font of the canvas as they were.
    platno.save();
    platno.setFont(FontSkice(-mjerilo.VisinaFonta(Velicina), Podebljano));
    const QFontMetrics fm = platno.fontMetrics();
    const int w = fm.horizontalAdvance(tekst);
    const int t = fm.height();
    const int lijevo = mjerilo.TekstLijevo(x, w, Poravnanje);
    const int gore = mjerilo.TekstGore(y, t);
    platno.setPen(UQColor(Boja));
    platno.setBrush(Qt::NoBrush);
    platno.drawText(lijevo, gore + fm.ascent(), tekst);
    platno.restore();
}
