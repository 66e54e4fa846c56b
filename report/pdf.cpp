#include "report/pdf.h"

#include <cairo-pdf.h>
#include <cairo.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <stdexcept>

#include "report/cairo_surface.h"
#include "report/pango_text.h"
#include "report/report.h"
#include "report/rtf.h"

namespace {

// Lengths of the page, points (a twip is a twentieth of a point).
constexpr double Twip = 1.0 / 20;
constexpr double MarginaLijevo = 1134 * Twip;
constexpr double MarginaGore = 1134 * Twip;
constexpr double MarginaDolje = 1000 * Twip;
constexpr double SirinaTeksta = SirinaTekstaIzvjestaja * Twip;
constexpr double ZaglavljeOdVrha = 567 * Twip;
constexpr double PodnozjeOdDna = 500 * Twip;
constexpr double DnoTeksta = TPdfDokument::VisinaStranice - MarginaDolje;

// Label/value lines: label indent and the value column.
constexpr double StavkaUvlaka = 200 * Twip;
constexpr double StavkaVrijednost = 3400 * Twip;
constexpr double StavkaRazmakOznake = 6;
// Table cells: text padding left and right, above and below.
constexpr double CelijaVodoravno = 90 * Twip;
constexpr double CelijaOkomito = 30 * Twip;
constexpr double DebljinaObruba = 4 * Twip;
// Bands: left rule, padding, and the small gap after a band.
constexpr double TrakaRub = 45 * Twip;
constexpr double TrakaVodoravno = 140 * Twip;
constexpr double TrakaOkomito = 70 * Twip;
constexpr double TrakaIza = 4.6;
// Chapter headings: gap to the rule, its width.
constexpr double NaslovRazmakCrte = 40 * Twip;
constexpr double NaslovCrta = 12 * Twip;
// Height of the small empty paragraph of Razmak (2 pt type).
constexpr double RazmakVisina = 2.3;

struct TOslobodi {
    void operator()(PangoLayout* l) const { g_object_unref(l); }
};
using TPostava = std::unique_ptr<PangoLayout, TOslobodi>;

double Tocke(int PangoJedinice) { return static_cast<double>(PangoJedinice) / PANGO_SCALE; }

struct TBlok {
    enum class TVrsta { Odlomak, Poglavlje, Stavka, Red, Traka, Razmak, Slika, Odjeljak, Sidro };
    TVrsta Vrsta = TVrsta::Odlomak;
    double Prije = 0;
    double Poslije = 0;
    bool Zadrzi = false;  // kept on one page with the start of the next block
    double Visina = 0;    // without the space before and after
    double X = 0;         // indent from the text margin
    int Boja = BojaIzvjestaja::Tekst;
    int Pozadina = 0;
    int Rub = 0;
    TPostava Glavni;  // paragraph, heading, band, value of a label/value line
    TPostava Oznaka;  // label of a label/value line
    std::vector<TPostava> Celije;
    std::vector<double> Sirine;
    // A row taller than a page: the bottom of each line of each cell, from
    // the row's top, where the row may be cut between pages.
    std::vector<std::vector<double>> DnoLinijaCelija;
    bool Zaglavlje = false;
    bool PrviStupac = false;
    // A data row of a table that repeats its header: the header row's block.
    long ZaglavljeTablice = -1;
    std::vector<double> DnoLinije;  // paragraph: bottom of each line from the paragraph's top
    std::function<void(TCrtac&)> Crtaj;
    double SlikaSirina = 0;
    double SlikaVisina = 0;
    size_t Odjeljak = 0;  // a section's start: its number, from 1
    std::string Sidro;    // an anchor's name
    // A table row with page references: its cells as given, laid out again
    // once the pages of the anchors are known.
    std::vector<TTekst> Izvor;
    std::vector<int> SirineIzvora;
    bool Centrirano = false;
    double NajmanjaVisina = 0;

    double VrhLinije(int k) const { return k == 0 ? 0 : DnoLinije[static_cast<size_t>(k - 1)]; }
};

// A block, or the lines [Od, Do) of a paragraph, or the slice [OdY, DoY) of
// a row taller than a page (from the row's top; DoY < 0: the whole row),
// placed on a page at Y (top of its content).
struct TMjesto {
    size_t Blok = 0;
    double Y = 0;
    int Od = 0;
    int Do = 0;
    double OdY = 0;
    double DoY = -1;
};

// The bottom of each line of a laid-out text, from its top.
std::vector<double> DnaLinija(PangoLayout* l)
{
    std::vector<double> dna;
    PangoLayoutIter* it = pango_layout_get_iter(l);
    do {
        PangoRectangle log;
        pango_layout_iter_get_line_extents(it, nullptr, &log);
        dna.push_back(Tocke(log.y + log.height));
    } while (pango_layout_iter_next_line(it));
    pango_layout_iter_free(it);
    return dna;
}

cairo_status_t CairoPisi(void* Cilj, const unsigned char* Podaci, unsigned int Duljina)
{
    static_cast<std::string*>(Cilj)->append(reinterpret_cast<const char*>(Podaci), Duljina);
    return CAIRO_STATUS_SUCCESS;
}

// True when one bold span encloses the whole text.
bool CijeliPodebljan(const TTekst& T)
{
    const auto& d = T.Dijelovi;
    if (d.size() < 2 || d.front().Vrsta != TDioTeksta::TVrsta::PodebljanoOd ||
        d.back().Vrsta != TDioTeksta::TVrsta::PodebljanoDo)
        return false;
    int dubina = 0;
    for (size_t i = 0; i < d.size(); ++i) {
        if (d[i].Vrsta == TDioTeksta::TVrsta::PodebljanoOd)
            ++dubina;
        else if (d[i].Vrsta == TDioTeksta::TVrsta::PodebljanoDo)
            --dubina;
        if (dubina == 0 && i + 1 < d.size())
            return false;
    }
    return true;
}

}  // namespace

struct TPdfDokument::TImpl {
    PangoContext* Pango = nullptr;
    std::vector<TBlok> Blokovi;
    std::vector<std::vector<TMjesto>> Stranice;
    std::string NaslovPozicije;
    // The header's left part: the document's and the position's title, each
    // as Pango markup.
    struct TZaglavlje {
        std::string Dokument;
        std::string Pozicija;
    };
    TZaglavlje Zaglavlje;
    // The header's left part of each section after the first, and the
    // section of each page (0 for the pages before the first section).
    std::vector<TZaglavlje> ZaglavljaOdjeljaka;
    std::vector<size_t> OdjeljakStranice;
    std::string Datum;      // "Datum: dd.mm.yyyy."
    std::string DatumIso;   // for the document information
    bool Rasporedjeno = false;
    bool Ukupno = false;    // the footer gives the page count too
    // The page (from 1) on which each anchor starts, after Rasporedi.
    std::map<std::string, int> StraniceSidara;

    TImpl()
    {
        Pango = pango_font_map_create_context(pango_cairo_font_map_get_default());
        PripremiPangoKontekst(Pango);
    }
    ~TImpl() { g_object_unref(Pango); }

    TPostava Postava(const std::string& Oznake, double Velicina, bool Bold, double Sirina,
                     PangoAlignment Poravnanje = PANGO_ALIGN_LEFT) const
    {
        TPostava l(pango_layout_new(Pango));
        PangoFontDescription* f = pango_font_description_from_string(FontIzvjestaja);
        pango_font_description_set_absolute_size(f, Velicina * PANGO_SCALE);
        if (Bold)
            pango_font_description_set_weight(f, PANGO_WEIGHT_BOLD);
        pango_layout_set_font_description(l.get(), f);
        pango_font_description_free(f);
        // A negative width: one line of any length.
        pango_layout_set_width(l.get(), Sirina < 0 ? -1 : static_cast<int>(Sirina * PANGO_SCALE));
        pango_layout_set_wrap(l.get(), PANGO_WRAP_WORD_CHAR);
        pango_layout_set_alignment(l.get(), Poravnanje);
        pango_layout_set_markup(l.get(), Oznake.c_str(), static_cast<int>(Oznake.size()));
        return l;
    }

    static double SirinaPostave(const TPostava& l)
    {
        PangoRectangle r;
        pango_layout_get_extents(l.get(), nullptr, &r);
        return Tocke(r.width);
    }

    static double Visina(const TPostava& l)
    {
        PangoRectangle r;
        pango_layout_get_extents(l.get(), nullptr, &r);
        return Tocke(r.height);
    }

    // Height of the start of block i that must share a page with a block
    // kept with it: two lines of a paragraph, the first line of each cell of
    // a row taller than a page, any other block whole.
    double Pocetak(size_t i) const
    {
        const TBlok& b = Blokovi[i];
        if (b.Vrsta == TBlok::TVrsta::Odlomak && !b.DnoLinije.empty())
            return b.Prije + b.DnoLinije[std::min<size_t>(1, b.DnoLinije.size() - 1)];
        if (!b.DnoLinijaCelija.empty()) {
            double prvi = 0;
            for (const std::vector<double>& d : b.DnoLinijaCelija)
                prvi = std::max(prvi, d.front());
            return b.Prije + prvi + CelijaOkomito;
        }
        return b.Prije + b.Visina;
    }

    // Where a row taller than a page is cut when the page has room down to
    // Do (from the row's top), having shown it down to Od: the lowest place
    // at or above Do where no cell's line is cut. Od when no line fits.
    static double RezReda(const TBlok& b, double Od, double Do)
    {
        if (Do >= b.Visina)
            return b.Visina;
        double rez = Do;
        for (const std::vector<double>& dna : b.DnoLinijaCelija) {
            if (CelijaOkomito + dna.back() <= Do)
                continue;  // this cell ends above the cut
            double zadnje = Od;
            for (double d : dna)
                if (CelijaOkomito + d <= Do)
                    zadnje = std::max(zadnje, CelijaOkomito + d);
            rez = std::min(rez, zadnje);
        }
        return rez;
    }

    // A table row's block: cells laid out in their widths, the row as high
    // as its highest cell. Throws std::invalid_argument when the counts differ.
    TBlok Red(const std::vector<TTekst>& Celije, const std::vector<int>& Sirine, bool Zaglavlje, bool PrviStupac,
              bool Centrirano, double NajmanjaVisina = 0) const
    {
        if (Celije.size() != Sirine.size())
            throw std::invalid_argument("RedTablice: broj celija i sirina se razlikuje");
        TBlok b;
        b.Vrsta = TBlok::TVrsta::Red;
        b.Zadrzi = true;
        b.Zaglavlje = Zaglavlje;
        b.PrviStupac = PrviStupac;
        b.Centrirano = Centrirano;
        b.NajmanjaVisina = NajmanjaVisina;
        double najvisa = 0;
        for (size_t i = 0; i < Celije.size(); ++i) {
            const double w = std::max(Sirine[i] * Twip, 2 * CelijaVodoravno + 1);
            b.Sirine.push_back(w);
            b.Celije.push_back(Postava(UPangoOznake(Razrijeseno(Celije[i])), 10, Zaglavlje || (PrviStupac && i == 0),
                                       w - 2 * CelijaVodoravno, Centrirano ? PANGO_ALIGN_CENTER : PANGO_ALIGN_LEFT));
            najvisa = std::max(najvisa, Visina(b.Celije.back()));
            for (const TDioTeksta& d : Celije[i].Dijelovi)
                if (d.Vrsta == TDioTeksta::TVrsta::StranicaSidra && b.Izvor.empty()) {
                    b.Izvor = Celije;
                    b.SirineIzvora = Sirine;
                }
        }
        b.Visina = std::max(najvisa + 2 * CelijaOkomito, NajmanjaVisina);
        return b;
    }

    // T with each page reference as the number of its anchor's page ("?"
    // while not known).
    TTekst Razrijeseno(const TTekst& T) const
    {
        TTekst r;
        for (const TDioTeksta& d : T.Dijelovi) {
            if (d.Vrsta != TDioTeksta::TVrsta::StranicaSidra) {
                r.Dijelovi.push_back(d);
                continue;
            }
            const auto it = StraniceSidara.find(d.S);
            r += Doslovno(it == StraniceSidara.end() ? std::string("?") : std::to_string(it->second));
        }
        return r;
    }

    // The page of each anchor: that of the first block placed after it.
    void NadjiSidra();

    void Rasporedi();
    void OznaciPrevisokeRedove();
    void CrtajStranicu(cairo_t* c, size_t s) const;
    void CrtajBlok(cairo_t* c, const TMjesto& m) const;
};

// A table row taller than the page's body (less its table's header row,
// repeated above it) is cut between pages at the bottoms of its lines.
void TPdfDokument::TImpl::OznaciPrevisokeRedove()
{
    const double visinaTijela = DnoTeksta - MarginaGore;
    for (TBlok& b : Blokovi) {
        if (b.Vrsta != TBlok::TVrsta::Red)
            continue;
        const double zaglavlje =
            b.ZaglavljeTablice >= 0 ? Blokovi[static_cast<size_t>(b.ZaglavljeTablice)].Visina : 0;
        b.DnoLinijaCelija.clear();
        if (b.Visina <= visinaTijela - zaglavlje)
            continue;
        for (const TPostava& c : b.Celije)
            b.DnoLinijaCelija.push_back(DnaLinija(c.get()));
    }
}

void TPdfDokument::TImpl::Rasporedi()
{
    OznaciPrevisokeRedove();
    Stranice.assign(1, {});
    OdjeljakStranice.assign(1, 0);
    double y = MarginaGore;
    const double visinaTijela = DnoTeksta - MarginaGore;
    auto nova = [&] {
        Stranice.emplace_back();
        OdjeljakStranice.push_back(OdjeljakStranice.back());
        y = MarginaGore;
    };
    for (size_t i = 0; i < Blokovi.size(); ++i) {
        const TBlok& b = Blokovi[i];
        if (b.Vrsta == TBlok::TVrsta::Odjeljak) {
            // A section starts on a page of its own.
            if (!Stranice.back().empty())
                nova();
            OdjeljakStranice.back() = b.Odjeljak;
            continue;
        }
        if (b.Vrsta == TBlok::TVrsta::Sidro)
            continue;
        double prije = Stranice.back().empty() ? 0 : b.Prije;

        // A heading or a table row goes to the next page together with the
        // start of what follows when they do not fit together here.
        if (b.Zadrzi) {
            double potreba = prije + b.Visina;
            size_t j = i;
            const auto cijeli = [this](size_t k) {
                return Blokovi[k].Zadrzi && Blokovi[k].DnoLinijaCelija.empty();
            };
            while (cijeli(j) && j + 1 < Blokovi.size()) {
                ++j;
                potreba += Blokovi[j - 1].Poslije + (cijeli(j) ? Blokovi[j].Prije + Blokovi[j].Visina : Pocetak(j));
            }
            if (y + potreba > DnoTeksta && !Stranice.back().empty() && potreba - prije <= visinaTijela) {
                nova();
                prije = 0;
            }
        }

        if (b.Vrsta == TBlok::TVrsta::Odlomak && !b.DnoLinije.empty()) {
            const int n = static_cast<int>(b.DnoLinije.size());
            int od = 0;
            while (od < n) {
                const double vrh = b.VrhLinije(od);
                int k = od;
                while (k < n && y + prije + (b.DnoLinije[static_cast<size_t>(k)] - vrh) <= DnoTeksta)
                    ++k;
                // No single line of a paragraph alone at the foot or the top of a page.
                if (k < n && n - od >= 4 && k - od < 2)
                    k = od;
                if (k < n && n - od >= 4 && n - k < 2 && k - od > 2)
                    --k;
                if (k == od) {
                    if (!Stranice.back().empty()) {
                        nova();
                        prije = 0;
                        continue;
                    }
                    k = od + 1;  // a line taller than the page
                }
                Stranice.back().push_back({i, y + prije, od, k});
                y += prije + (b.DnoLinije[static_cast<size_t>(k - 1)] - vrh);
                prije = 0;
                od = k;
                if (od < n)
                    nova();
            }
            y += b.Poslije;
            continue;
        }

        // A table continued on a new page: its header row first.
        const auto zaglavljeTablice = [&] {
            if (b.ZaglavljeTablice >= 0 && Stranice.back().empty()) {
                const size_t z = static_cast<size_t>(b.ZaglavljeTablice);
                Stranice.back().push_back({z, y, 0, 0});
                y += Blokovi[z].Visina;
            }
        };

        if (!b.DnoLinijaCelija.empty()) {
            // A row taller than a page: slices cut between lines, each
            // further page starting with the table's header row.
            double od = 0;
            while (od < b.Visina) {
                zaglavljeTablice();
                const bool samoZaglavlje = Stranice.back().size() == (b.ZaglavljeTablice >= 0 ? 1u : 0u);
                double rez = RezReda(b, od, od + DnoTeksta - (y + prije));
                if (rez <= od) {
                    if (!samoZaglavlje) {
                        nova();
                        prije = 0;
                        continue;
                    }
                    rez = std::min(b.Visina, od + DnoTeksta - (y + prije));  // a line taller than the page
                }
                TMjesto m{i, y + prije, 0, 0};
                m.OdY = od;
                m.DoY = rez;
                Stranice.back().push_back(m);
                y += prije + (rez - od);
                prije = 0;
                od = rez;
                if (od < b.Visina)
                    nova();
            }
            y += b.Poslije;
            continue;
        }

        if (y + prije + b.Visina > DnoTeksta && !Stranice.back().empty()) {
            nova();
            prije = 0;
        }
        zaglavljeTablice();
        Stranice.back().push_back({i, y + prije, 0, 0});
        y += prije + b.Visina + b.Poslije;
    }
    Rasporedjeno = true;
}

void TPdfDokument::TImpl::NadjiSidra()
{
    StraniceSidara.clear();
    for (size_t i = 0; i < Blokovi.size(); ++i) {
        if (Blokovi[i].Vrsta != TBlok::TVrsta::Sidro)
            continue;
        int stranica = static_cast<int>(Stranice.size());
        for (size_t s = 0; s < Stranice.size() && stranica == static_cast<int>(Stranice.size()); ++s)
            for (const TMjesto& m : Stranice[s])
                if (m.Blok > i) {
                    stranica = static_cast<int>(s) + 1;
                    break;
                }
        StraniceSidara[Blokovi[i].Sidro] = stranica;
    }
}

namespace {

void PokaziPostavu(cairo_t* c, const TPostava& l, double x, double y, int Boja)
{
    PostaviBoju(c, PaletaIzvjestaja[static_cast<size_t>(Boja)]);
    cairo_move_to(c, x, y);
    pango_cairo_show_layout(c, l.get());
}

void Pravokutnik(cairo_t* c, double x, double y, double w, double h, int Boja)
{
    PostaviBoju(c, PaletaIzvjestaja[static_cast<size_t>(Boja)]);
    cairo_rectangle(c, x, y, w, h);
    cairo_fill(c);
}

void Crta(cairo_t* c, double x1, double y1, double x2, double y2, double Debljina, int Boja)
{
    PostaviBoju(c, PaletaIzvjestaja[static_cast<size_t>(Boja)]);
    cairo_set_line_width(c, Debljina);
    cairo_move_to(c, x1, y1);
    cairo_line_to(c, x2, y2);
    cairo_stroke(c);
}

}  // namespace

void TPdfDokument::TImpl::CrtajBlok(cairo_t* c, const TMjesto& m) const
{
    const TBlok& b = Blokovi[m.Blok];
    const double x = MarginaLijevo + b.X;
    switch (b.Vrsta) {
    case TBlok::TVrsta::Odlomak: {
        PostaviBoju(c, PaletaIzvjestaja[static_cast<size_t>(b.Boja)]);
        PangoLayoutIter* it = pango_layout_get_iter(b.Glavni.get());
        const double vrh = b.VrhLinije(m.Od);
        int k = 0;
        do {
            if (k >= m.Od && k < m.Do) {
                PangoRectangle log;
                pango_layout_iter_get_line_extents(it, nullptr, &log);
                const double osnovica = Tocke(pango_layout_iter_get_baseline(it));
                cairo_move_to(c, x + Tocke(log.x), m.Y + osnovica - vrh);
                pango_cairo_show_layout_line(c, pango_layout_iter_get_line_readonly(it));
            }
            ++k;
        } while (k < m.Do && pango_layout_iter_next_line(it));
        pango_layout_iter_free(it);
        break;
    }
    case TBlok::TVrsta::Poglavlje: {
        PokaziPostavu(c, b.Glavni, x, m.Y, BojaIzvjestaja::Naslov);
        const double yc = m.Y + b.Visina - NaslovCrta / 2;
        Crta(c, MarginaLijevo, yc, MarginaLijevo + SirinaTeksta, yc, NaslovCrta, BojaIzvjestaja::Naslov);
        break;
    }
    case TBlok::TVrsta::Stavka:
        if (b.Oznaka)
            PokaziPostavu(c, b.Oznaka, MarginaLijevo + StavkaUvlaka, m.Y, BojaIzvjestaja::Sivo);
        PokaziPostavu(c, b.Glavni, MarginaLijevo + StavkaVrijednost, m.Y, BojaIzvjestaja::Tekst);
        break;
    case TBlok::TVrsta::Red: {
        // A slice of a row taller than a page shows its cells' lines from
        // the slice's top, the cells aligned at their tops.
        const bool dio = m.DoY >= 0;
        const double visina = dio ? m.DoY - m.OdY : b.Visina;
        double xc = MarginaLijevo;
        for (size_t i = 0; i < b.Celije.size(); ++i) {
            const double w = b.Sirine[i];
            if (b.Zaglavlje)
                Pravokutnik(c, xc, m.Y, w, visina, BojaIzvjestaja::Zaglavlje);
            else if (b.PrviStupac && i == 0)
                Pravokutnik(c, xc, m.Y, w, visina, BojaIzvjestaja::PrviStupac);
            if (dio) {
                cairo_save(c);
                cairo_rectangle(c, xc, m.Y, w, visina);
                cairo_clip(c);
                PokaziPostavu(c, b.Celije[i], xc + CelijaVodoravno, m.Y + CelijaOkomito - m.OdY,
                              BojaIzvjestaja::Tekst);
                cairo_restore(c);
            } else {
                const double h = Visina(b.Celije[i]);
                PokaziPostavu(c, b.Celije[i], xc + CelijaVodoravno, m.Y + (b.Visina - h) / 2, BojaIzvjestaja::Tekst);
            }
            xc += w;
        }
        // Borders last, over the shading of the neighbours.
        PostaviBoju(c, PaletaIzvjestaja[BojaIzvjestaja::Obrub]);
        cairo_set_line_width(c, DebljinaObruba);
        xc = MarginaLijevo;
        for (double w : b.Sirine) {
            cairo_rectangle(c, xc, m.Y, w, visina);
            xc += w;
        }
        cairo_stroke(c);
        break;
    }
    case TBlok::TVrsta::Traka:
        Pravokutnik(c, MarginaLijevo, m.Y, SirinaTeksta, b.Visina, b.Pozadina);
        Pravokutnik(c, MarginaLijevo, m.Y, TrakaRub, b.Visina, b.Rub);
        PokaziPostavu(c, b.Glavni, MarginaLijevo + TrakaRub + TrakaVodoravno, m.Y + TrakaOkomito,
                      BojaIzvjestaja::Tekst);
        break;
    case TBlok::TVrsta::Razmak:
    case TBlok::TVrsta::Odjeljak:
    case TBlok::TVrsta::Sidro:
        break;
    case TBlok::TVrsta::Slika: {
        cairo_save(c);
        cairo_translate(c, MarginaLijevo + (SirinaTeksta - b.SlikaSirina) / 2, m.Y);
        cairo_scale(c, b.SlikaSirina / SirinaSkice, b.SlikaVisina / VisinaSkice);
        cairo_rectangle(c, 0, 0, SirinaSkice, VisinaSkice);
        cairo_clip(c);
        {
            TCairoCrtac crtac(c);
            b.Crtaj(crtac);
        }
        cairo_restore(c);
        break;
    }
    }
}

void TPdfDokument::TImpl::CrtajStranicu(cairo_t* c, size_t s) const
{
    // Header: document and position title on the left, the date on the right,
    // a thin rule under them.
    constexpr double velicina = 8.5;
    const TPostava datum = Postava(Datum, velicina, false, SirinaTeksta, PANGO_ALIGN_RIGHT);
    double sirinaDatuma = 0;
    {
        PangoRectangle r;
        pango_layout_get_extents(datum.get(), nullptr, &r);
        sirinaDatuma = Tocke(r.width);
    }
    const size_t odjeljak = OdjeljakStranice[s];
    const TZaglavlje& z = odjeljak == 0 ? Zaglavlje : ZaglavljaOdjeljaka[odjeljak - 1];
    const double mjesto = SirinaTeksta - sirinaDatuma - 12;
    const std::string razmak = "  ";
    TPostava lijevo = Postava(z.Dokument + razmak + z.Pozicija, velicina, false, mjesto);
    pango_layout_set_ellipsize(lijevo.get(), PANGO_ELLIPSIZE_END);
    const TPostava dokument = Postava(z.Dokument + razmak, velicina, false, -1);
    if (SirinaPostave(dokument) <= mjesto / 2) {
        PokaziPostavu(c, lijevo, MarginaLijevo, ZaglavljeOdVrha, BojaIzvjestaja::Sivo);
    } else {
        // A long document title (a building's name) is shortened before the
        // position's title, which keeps at least half of the room.
        const TPostava pozicija = Postava(z.Pozicija, velicina, false, -1);
        const double zaDokument = std::max(mjesto / 2, mjesto - SirinaPostave(pozicija));
        TPostava d = Postava(z.Dokument + razmak, velicina, false, zaDokument);
        pango_layout_set_ellipsize(d.get(), PANGO_ELLIPSIZE_END);
        const double x = SirinaPostave(d);
        TPostava p = Postava(z.Pozicija, velicina, false, mjesto - x);
        pango_layout_set_ellipsize(p.get(), PANGO_ELLIPSIZE_END);
        PokaziPostavu(c, d, MarginaLijevo, ZaglavljeOdVrha, BojaIzvjestaja::Sivo);
        PokaziPostavu(c, p, MarginaLijevo + x, ZaglavljeOdVrha, BojaIzvjestaja::Sivo);
    }
    PokaziPostavu(c, datum, MarginaLijevo, ZaglavljeOdVrha, BojaIzvjestaja::Sivo);
    const double yCrte = ZaglavljeOdVrha + std::max(Visina(lijevo), Visina(datum)) + 2;
    Crta(c, MarginaLijevo, yCrte, MarginaLijevo + SirinaTeksta, yCrte, DebljinaObruba, BojaIzvjestaja::Obrub);

    // Footer: the page number on the right.
    std::string broj = "Kvadrelon  \xC2\xB7  Stranica " + std::to_string(s + 1);
    if (Ukupno)
        broj += " od " + std::to_string(Stranice.size());
    const TPostava podnozje = Postava(broj, velicina, false, SirinaTeksta, PANGO_ALIGN_RIGHT);
    PokaziPostavu(c, podnozje, MarginaLijevo, TPdfDokument::VisinaStranice - PodnozjeOdDna - Visina(podnozje),
                  BojaIzvjestaja::Sivo);

    for (const TMjesto& m : Stranice[s])
        CrtajBlok(c, m);
}

TPdfDokument::TPdfDokument() : d(std::make_unique<TImpl>()) {}

TPdfDokument::~TPdfDokument() = default;

void TPdfDokument::Okvir(std::string_view NaslovPozicije, std::string_view NaslovDokumenta, int Dan, int Mjesec,
                         int Godina)
{
    d->NaslovPozicije = UObicanTekstPanga(UPangoOznake(Doslovno(NaslovPozicije)));
    d->Zaglavlje = {UPangoOznake(Doslovno(NaslovDokumenta)), UPangoOznake(Podebljano(Doslovno(NaslovPozicije)))};
    d->Datum = "Datum: " + RtfDatum(Dan, Mjesec, Godina);
    char iso[32];
    std::snprintf(iso, sizeof iso, "%04d-%02d-%02dT00:00:00", std::clamp(Godina, 0, 9999), std::clamp(Mjesec, 1, 12),
                  std::clamp(Dan, 1, 31));
    d->DatumIso = iso;
}

void TPdfDokument::UkupnoStranica() { d->Ukupno = true; }

void TPdfDokument::Odjeljak(std::string_view NaslovPozicije, std::string_view NaslovDokumenta)
{
    d->ZaglavljaOdjeljaka.push_back(
        {UPangoOznake(Doslovno(NaslovDokumenta)), UPangoOznake(Podebljano(Doslovno(NaslovPozicije)))});
    TBlok b;
    b.Vrsta = TBlok::TVrsta::Odjeljak;
    b.Odjeljak = d->ZaglavljaOdjeljaka.size();
    d->Blokovi.push_back(std::move(b));
}

void TPdfDokument::Odlomak(const TTekst& T, int Velicina, int Boja, int Uvlaka, int Prije, int Poslije)
{
    TBlok b;
    b.Vrsta = TBlok::TVrsta::Odlomak;
    b.X = std::clamp(Uvlaka * Twip, 0.0, SirinaTeksta / 2);
    b.Boja = std::clamp(Boja, 0, static_cast<int>(PaletaIzvjestaja.size()) - 1);
    b.Prije = Prije * Twip;
    b.Poslije = Poslije * Twip;
    b.Glavni = d->Postava(UPangoOznake(T), Velicina / 2.0, false, SirinaTeksta - b.X);
    PangoLayoutIter* it = pango_layout_get_iter(b.Glavni.get());
    do {
        PangoRectangle log;
        pango_layout_iter_get_line_extents(it, nullptr, &log);
        b.DnoLinije.push_back(Tocke(log.y + log.height));
    } while (pango_layout_iter_next_line(it));
    pango_layout_iter_free(it);
    b.Visina = b.DnoLinije.back();
    // A single line in bold throughout is a subheading: kept with what follows.
    b.Zadrzi = b.DnoLinije.size() == 1 && CijeliPodebljan(T);
    d->Blokovi.push_back(std::move(b));
}

void TPdfDokument::Poglavlje(std::string_view Broj, std::string_view Naslov)
{
    TBlok b;
    b.Vrsta = TBlok::TVrsta::Poglavlje;
    b.Zadrzi = true;
    b.Prije = 240 * Twip;
    b.Poslije = 100 * Twip;
    b.Glavni = d->Postava(UPangoOznake(Doslovno(Broj) + Doslovno("  ") + Oznaceno(Naslov)), 11.5, true, SirinaTeksta);
    b.Visina = TImpl::Visina(b.Glavni) + NaslovRazmakCrte + NaslovCrta;
    d->Blokovi.push_back(std::move(b));
}

void TPdfDokument::Stavka(std::string_view Oznaka, const TTekst& Vrijednost)
{
    TBlok b;
    b.Vrsta = TBlok::TVrsta::Stavka;
    b.Prije = 50 * Twip;
    b.Poslije = 50 * Twip;
    // The value wraps within its own column, the label within its own.
    b.Glavni = d->Postava(UPangoOznake(Vrijednost), 10.5, false, SirinaTeksta - StavkaVrijednost);
    b.Visina = TImpl::Visina(b.Glavni);
    if (!Oznaka.empty()) {
        b.Oznaka = d->Postava(UPangoOznake(Oznaceno(Oznaka)), 10.5, false,
                              StavkaVrijednost - StavkaUvlaka - StavkaRazmakOznake);
        b.Visina = std::max(b.Visina, TImpl::Visina(b.Oznaka));
    }
    d->Blokovi.push_back(std::move(b));
}

void TPdfDokument::RedTablice(const std::vector<TTekst>& Celije, const std::vector<int>& Sirine, bool Zaglavlje,
                              bool PrviStupac, bool Centrirano)
{
    d->Blokovi.push_back(d->Red(Celije, Sirine, Zaglavlje, PrviStupac, Centrirano));
}

void TPdfDokument::Tablica(const TTablica& T)
{
    // Every row is laid out before any joins the document.
    std::vector<TBlok> redovi;
    redovi.reserve(T.Redovi.size() + 1);
    redovi.push_back(d->Red(T.Zaglavlje, T.Sirine, true, false, T.Centrirano));
    for (const std::vector<TTekst>& r : T.Redovi)
        redovi.push_back(d->Red(r, T.Sirine, false, T.PrviStupac, T.Centrirano, T.NajmanjaVisina * Twip));
    const long zaglavlje = static_cast<long>(d->Blokovi.size());
    double ukupno = 0;
    for (const TBlok& b : redovi)
        ukupno += b.Visina;
    // A short table stays together; a longer one keeps its header row with
    // the first data row and breaks between the others, so that it neither
    // leaves most of a page empty nor starts a page without its header.
    const bool cijela = ukupno <= (DnoTeksta - MarginaGore) / 4;
    for (size_t i = 0; i < redovi.size(); ++i) {
        TBlok& b = redovi[i];
        if (i > 0) {
            b.ZaglavljeTablice = zaglavlje;
            b.Zadrzi = cijela;
        }
        d->Blokovi.push_back(std::move(b));
    }
}

void TPdfDokument::Traka(const TTekst& T, int Pozadina, int Rub)
{
    const int zadnja = static_cast<int>(PaletaIzvjestaja.size()) - 1;
    TBlok b;
    b.Vrsta = TBlok::TVrsta::Traka;
    b.Pozadina = std::clamp(Pozadina, 0, zadnja);
    b.Rub = std::clamp(Rub, 0, zadnja);
    b.Poslije = TrakaIza;
    b.Glavni = d->Postava(UPangoOznake(Podebljano(T)), 10.5, true, SirinaTeksta - TrakaRub - 2 * TrakaVodoravno);
    b.Visina = TImpl::Visina(b.Glavni) + 2 * TrakaOkomito;
    d->Blokovi.push_back(std::move(b));
}

void TPdfDokument::Razmak(int Poslije)
{
    TBlok b;
    b.Vrsta = TBlok::TVrsta::Razmak;
    b.Visina = RazmakVisina;
    b.Poslije = Poslije * Twip;
    d->Blokovi.push_back(std::move(b));
}

void TPdfDokument::Slika(const TSlika& S)
{
    if (!S.Crtaj || S.Sirina <= 0 || S.Visina <= 0)
        return;
    TBlok b;
    b.Vrsta = TBlok::TVrsta::Slika;
    b.Prije = 60 * Twip;
    b.Poslije = 60 * Twip;
    constexpr double tocakaPoMm = 72 / 25.4;
    // Tenths of a millimetre, at most the text width, proportions kept.
    const double k = std::min(1.0, SirinaTeksta / (S.Sirina / 10.0 * tocakaPoMm));
    b.SlikaSirina = S.Sirina / 10.0 * tocakaPoMm * k;
    b.SlikaVisina = S.Visina / 10.0 * tocakaPoMm * k;
    b.Visina = b.SlikaVisina;
    b.Crtaj = S.Crtaj;
    d->Blokovi.push_back(std::move(b));
}

void TPdfDokument::Sidro(std::string_view Ime)
{
    TBlok b;
    b.Vrsta = TBlok::TVrsta::Sidro;
    b.Sidro = std::string(Ime);
    d->Blokovi.push_back(std::move(b));
}

void TPdfDokument::Kraj()
{
    // The rows of a table stay together; its last row leaves what follows
    // to the rules of that block.
    auto& b = d->Blokovi;
    for (size_t i = 0; i < b.size(); ++i)
        if (b[i].Vrsta == TBlok::TVrsta::Red && (b[i].Zadrzi || b[i].ZaglavljeTablice < 0))
            b[i].Zadrzi = i + 1 < b.size() && b[i + 1].Vrsta == TBlok::TVrsta::Red;
    d->Rasporedi();
    // Rows with page references are laid out again with the numbers, and the
    // pages with them, until the anchors stay on their pages (at once when
    // the numbers keep the rows' heights).
    bool reference = false;
    for (const TBlok& r : b)
        reference = reference || !r.Izvor.empty();
    for (int krug = 0; reference && krug < 4; ++krug) {
        const std::map<std::string, int> prije = d->StraniceSidara;
        d->NadjiSidra();
        if (krug > 0 && d->StraniceSidara == prije)
            break;
        for (TBlok& r : b) {
            if (r.Izvor.empty())
                continue;
            TBlok novi = d->Red(r.Izvor, r.SirineIzvora, r.Zaglavlje, r.PrviStupac, r.Centrirano, r.NajmanjaVisina);
            r.Celije = std::move(novi.Celije);
            r.Visina = novi.Visina;
        }
        d->Rasporedi();
    }
}

int TPdfDokument::BrojStranica() const { return static_cast<int>(d->Stranice.size()); }

std::string TPdfDokument::Pdf() const
{
    if (!d->Rasporedjeno)
        throw std::logic_error("TPdfDokument::Pdf before Kraj");
    std::string izlaz;
    cairo_surface_t* s = cairo_pdf_surface_create_for_stream(CairoPisi, &izlaz, SirinaStranice, VisinaStranice);
    cairo_pdf_surface_set_metadata(s, CAIRO_PDF_METADATA_TITLE, d->NaslovPozicije.c_str());
    cairo_pdf_surface_set_metadata(s, CAIRO_PDF_METADATA_AUTHOR, "Kvadrelon");
    cairo_pdf_surface_set_metadata(s, CAIRO_PDF_METADATA_CREATOR, "Kvadrelon");
    cairo_pdf_surface_set_metadata(s, CAIRO_PDF_METADATA_CREATE_DATE, d->DatumIso.c_str());
    cairo_pdf_surface_set_metadata(s, CAIRO_PDF_METADATA_MOD_DATE, d->DatumIso.c_str());
    cairo_t* c = cairo_create(s);
    for (size_t i = 0; i < d->Stranice.size(); ++i) {
        d->CrtajStranicu(c, i);
        cairo_show_page(c);
    }
    cairo_destroy(c);
    cairo_surface_finish(s);
    const cairo_status_t st = cairo_surface_status(s);
    cairo_surface_destroy(s);
    if (st != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error(std::string("Ne mogu napisati PDF: ") + cairo_status_to_string(st));
    return izlaz;
}

void TPdfDokument::IscrtajStranicu(int i, unsigned char* Pikseli, int Sirina, int Visina, int Korak) const
{
    if (!d->Rasporedjeno || i < 0 || i >= BrojStranica() || Sirina <= 0 || Visina <= 0)
        return;
    cairo_surface_t* s = cairo_image_surface_create_for_data(Pikseli, CAIRO_FORMAT_ARGB32, Sirina, Visina, Korak);
    cairo_t* c = cairo_create(s);
    cairo_set_source_rgb(c, 1, 1, 1);
    cairo_paint(c);
    cairo_scale(c, Sirina / SirinaStranice, Visina / VisinaStranice);
    d->CrtajStranicu(c, static_cast<size_t>(i));
    cairo_destroy(c);
    cairo_surface_flush(s);
    cairo_surface_destroy(s);
}

std::string NapisiIzvjestajPdf(const TPaketRezultata& U, int Dan, int Mjesec, int Godina, char Znak)
{
    TPdfDokument R;
    SastaviIzvjestaj(R, U, Dan, Mjesec, Godina, Znak);
    return R.Pdf();
}
