#include "report/cairo_surface.h"

#include <cairo.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "report/pango_text.h"

void PostaviBoju(cairo_t* C, TBoja Boja)
{
    cairo_set_source_rgb(C, (Boja & 0xFFu) / 255.0, ((Boja >> 8) & 0xFFu) / 255.0, ((Boja >> 16) & 0xFFu) / 255.0);
}

TCairoCrtac::TCairoCrtac(cairo_t* C) : c(C)
{
    pango = pango_cairo_create_context(c);
    PripremiPangoKontekst(pango);
    cairo_save(c);
    cairo_set_line_cap(c, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(c, CAIRO_LINE_JOIN_ROUND);
}

TCairoCrtac::~TCairoCrtac()
{
    cairo_restore(c);
    g_object_unref(pango);
}

void TCairoCrtac::Olovka(TBoja Boja, int Debljina, bool Crtkano)
{
    imaOlovku = true;
    bojaOlovke = Boja;
    crtkano = Crtkano;
    // A width below one unit is the thinnest pen of the metafile: one unit.
    sirinaOlovke = Crtkano ? 1.0 : std::max(Debljina, 1);
}

void TCairoCrtac::BezOlovke() { imaOlovku = false; }

void TCairoCrtac::Ispuna(TBoja Boja)
{
    imaIspunu = true;
    bojaIspune = Boja;
}

void TCairoCrtac::BezIspune() { imaIspunu = false; }

void TCairoCrtac::Oboji()
{
    if (imaIspunu) {
        PostaviBoju(c, bojaIspune);
        if (imaOlovku)
            cairo_fill_preserve(c);
        else
            cairo_fill(c);
    }
    if (imaOlovku) {
        PostaviBoju(c, bojaOlovke);
        cairo_set_line_width(c, sirinaOlovke);
        if (crtkano) {
            static constexpr double crtice[] = {12.0, 6.0};
            cairo_set_dash(c, crtice, 2, 0);
        } else {
            cairo_set_dash(c, nullptr, 0, 0);
        }
        cairo_stroke(c);
    }
    cairo_new_path(c);
}

void TCairoCrtac::Linija(int x1, int y1, int x2, int y2)
{
    if (!imaOlovku)
        return;
    cairo_move_to(c, x1, y1);
    cairo_line_to(c, x2, y2);
    const bool ispuna = imaIspunu;
    imaIspunu = false;  // a line is never filled
    Oboji();
    imaIspunu = ispuna;
}

void TCairoCrtac::Poligon(std::span<const TTocka> Tocke)
{
    if (Tocke.empty())
        return;
    cairo_move_to(c, Tocke[0].x, Tocke[0].y);
    for (size_t i = 1; i < Tocke.size(); ++i)
        cairo_line_to(c, Tocke[i].x, Tocke[i].y);
    cairo_close_path(c);
    cairo_set_fill_rule(c, CAIRO_FILL_RULE_EVEN_ODD);
    Oboji();
}

void TCairoCrtac::Elipsa(int Lijevo, int Gore, int Desno, int Dolje)
{
    const double rx = (Desno - Lijevo) / 2.0;
    const double ry = (Dolje - Gore) / 2.0;
    if (!(std::fabs(rx) > 0) || !(std::fabs(ry) > 0))
        return;
    cairo_save(c);
    cairo_translate(c, (Lijevo + Desno) / 2.0, (Gore + Dolje) / 2.0);
    cairo_scale(c, rx, ry);
    cairo_arc(c, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(c);  // the path stays, drawn with unscaled pen widths
    Oboji();
}

void TCairoCrtac::Pravokutnik(int Lijevo, int Gore, int Desno, int Dolje)
{
    cairo_rectangle(c, Lijevo, Gore, static_cast<double>(Desno) - Lijevo, static_cast<double>(Dolje) - Gore);
    Oboji();
}

void TCairoCrtac::Natpis(int x, int y, const std::string& S, int Velicina, TBoja Boja, int Poravnanje, bool Grcki,
                         bool Podebljano)
{
    if (S.empty() || Velicina <= 0)
        return;
    const std::string tekst = KodnaStranicaUUtf8(S, Grcki);
    std::unique_ptr<PangoLayout, decltype(&g_object_unref)> l(pango_layout_new(pango), g_object_unref);
    PangoFontDescription* f = pango_font_description_from_string(FontIzvjestaja);
    pango_font_description_set_absolute_size(f, Velicina * static_cast<double>(PANGO_SCALE));
    pango_font_description_set_weight(f, Podebljano ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_layout_set_font_description(l.get(), f);
    pango_font_description_free(f);
    pango_layout_set_text(l.get(), tekst.c_str(), static_cast<int>(tekst.size()));

    PangoRectangle log;
    pango_layout_get_extents(l.get(), nullptr, &log);
    const double w = static_cast<double>(log.width) / PANGO_SCALE;
    const double baseline = static_cast<double>(pango_layout_get_baseline(l.get())) / PANGO_SCALE;
    double lijevo = x;
    if (Poravnanje == PoravnanjeSredina)
        lijevo -= w / 2;
    else if (Poravnanje == PoravnanjeDesno)
        lijevo -= w;
    // The metafile puts the top of the text cell 0.58 of the height above y,
    // so Arial's baseline (0.905 of the height below the top) is 0.325 of
    // the height below y.
    const double osnovica = y + 0.325 * Velicina;
    cairo_save(c);
    PostaviBoju(c, Boja);
    cairo_move_to(c, lijevo, osnovica - baseline);
    pango_cairo_show_layout(c, l.get());
    cairo_restore(c);
    cairo_new_path(c);
}
