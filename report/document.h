// The report document: the primitives the chapters of the calculation report
// are written with, free of any file format. A writer turns the calls into a
// file: the RTF writer (report/rtf_document.h) and the PDF writer
// (report/pdf.h).
//
// Units are those of the report's page: font sizes in half points, lengths
// in twips (1/20 point, 1/1440 inch), picture sizes in tenths of a
// millimetre.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "drawing/surface.h"

// Text of the document as runs of engineering markup. A run is either
// marked-up text whose "_", "^" and "*" toggles are formatting (labels,
// formulas, fixed texts) or text whose toggles are characters (numbers,
// typed titles, catalogue names, result texts); brace tokens are characters
// in both. Bold spans are opened and closed around runs. A page reference
// stands for the number of the page on which the anchor named S starts.
struct TDioTeksta {
    enum class TVrsta : std::uint8_t { Oznake, Doslovno, PodebljanoOd, PodebljanoDo, StranicaSidra };
    TVrsta Vrsta = TVrsta::Oznake;
    std::string S;
};

struct TTekst {
    std::vector<TDioTeksta> Dijelovi;

    TTekst& operator+=(const TTekst& t);
    TTekst& operator+=(TTekst&& t);
    friend TTekst operator+(TTekst a, const TTekst& b) { return a += b; }
    friend TTekst operator+(TTekst a, TTekst&& b) { return a += std::move(b); }
};

// Marked-up text: the toggles are formatting.
TTekst Oznaceno(std::string_view S);
// Literal text: the toggles are characters.
TTekst Doslovno(std::string_view S);
// T in bold.
TTekst Podebljano(TTekst T);
// The number of the page on which anchor Ime starts (see TDokument::Sidro);
// a writer resolves it in the cells of a table.
TTekst StranicaSidra(std::string_view Ime);

// Colours of the report, by index; 0 is the automatic colour.
namespace BojaIzvjestaja {
constexpr int Tekst = 1;          // body text
constexpr int Naslov = 2;         // headings, rule of information bands
constexpr int Sivo = 3;           // header, footer, labels, secondary text
constexpr int Zaglavlje = 4;      // shading of table header rows
constexpr int PrviStupac = 5;     // shading of the first cell of a data row
constexpr int InfoPozadina = 6;   // information band
constexpr int OkPozadina = 7;     // passed-check band
constexpr int Obrub = 8;          // cell borders, rule under the header
constexpr int GreskaRub = 9;      // rule of failed-check bands
constexpr int GreskaPozadina = 10;
constexpr int OkRub = 11;
}  // namespace BojaIzvjestaja

// The colour of each index (index 0 stands for black).
constexpr std::array<TBoja, 12> PaletaIzvjestaja = {
    BojaRgb(0x000000), BojaRgb(0x1F2A36), BojaRgb(0x2C5282), BojaRgb(0x6B7785),
    BojaRgb(0xEEF2F7), BojaRgb(0xF7F9FB), BojaRgb(0xE8F0FA), BojaRgb(0xEAF5EA),
    BojaRgb(0xB8C2CC), BojaRgb(0xC0392B), BojaRgb(0xFDECEA), BojaRgb(0x2E7D32),
};

// A picture of the report: metafile bytes for formats that embed one, and
// the drawing itself for formats that draw it as vector graphics. Either may
// be empty; a writer then leaves the picture out.
struct TSlika {
    std::string_view Wmf;
    std::function<void(TCrtac&)> Crtaj;  // in the design space of the sketch
    int Sirina = 0;                      // tenths of a millimetre
    int Visina = 0;
};

// Text width of the A4 page between the margins, twips.
constexpr int SirinaTekstaIzvjestaja = 9638;

// A table that may run over several pages, its header row repeated at the
// top of each page it continues on. One width per cell, twips (together at
// most SirinaTekstaIzvjestaja); the header row and every data row have one
// cell per width.
struct TTablica {
    std::vector<int> Sirine;
    std::vector<TTekst> Zaglavlje;
    std::vector<std::vector<TTekst>> Redovi;
    bool PrviStupac = true;  // the first cell of a data row shaded and bold
    bool Centrirano = true;
    int NajmanjaVisina = 0;  // of each data row, twips; 0 for the height of its text
};

class TDokument {
public:
    virtual ~TDokument() = default;

    // Page frame: A4 with the report's margins, page header with the
    // document title, the position title (bold) and the date, page footer
    // with the page number. Both titles are markup written literally (tokens
    // rendered, toggles kept). Called first.
    virtual void Okvir(std::string_view NaslovPozicije, std::string_view NaslovDokumenta, int Dan,
                       int Mjesec, int Godina) = 0;
    // The footers give the number of pages as well ("Stranica 3 od 14").
    // Called before Okvir.
    virtual void UkupnoStranica() = 0;
    // Starts a section on a new page: the page header of its pages shows
    // NaslovDokumenta and NaslovPozicije (bold) with the date of Okvir, the
    // footer and page numbering go on. Both titles as in Okvir.
    virtual void Odjeljak(std::string_view NaslovPozicije, std::string_view NaslovDokumenta) = 0;
    // Free paragraph; size in half points, colour index, indent and spacing
    // before and after in twips.
    virtual void Odlomak(const TTekst& Tekst, int Velicina, int Boja, int Uvlaka, int Prije, int Poslije) = 0;
    // Numbered chapter heading, kept with what follows; Naslov is markup.
    virtual void Poglavlje(std::string_view Broj, std::string_view Naslov) = 0;
    // Label/value line: grey label (markup, may be empty), value in the
    // value column.
    virtual void Stavka(std::string_view Oznaka, const TTekst& Vrijednost) = 0;
    // One table row; one width per cell, twips. Throws std::invalid_argument
    // when the counts differ.
    virtual void RedTablice(const std::vector<TTekst>& Celije, const std::vector<int>& Sirine, bool Zaglavlje,
                            bool PrviStupac, bool Centrirano) = 0;
    // A whole table, its header row repeated on every page it reaches.
    // Throws std::invalid_argument when a row's cells and the widths differ
    // in number.
    virtual void Tablica(const TTablica& Tablica) = 0;
    // Full-width one-cell band with a rule on the left; colour indices.
    virtual void Traka(const TTekst& Tekst, int Pozadina, int Rub) = 0;
    // Small empty paragraph with Poslije twips after it.
    virtual void Razmak(int Poslije) = 0;
    // Centred picture.
    virtual void Slika(const TSlika& Slika) = 0;
    // Names the place where the next block starts, for page references
    // (StranicaSidra). Ime: letters, digits and "_", unique in the document.
    virtual void Sidro(std::string_view Ime) = 0;
    // Ends the document. Called last.
    virtual void Kraj() = 0;
};
