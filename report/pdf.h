// The report document laid out on A4 pages and written as PDF with cairo,
// text laid out with Pango. The layout is the PDF's own: the RTF's margins,
// header and footer, a label/value line whose value wraps under itself,
// chapter headings and table rows kept with what follows, tables and bands
// on the text margin; a table taller than a page breaks between rows and
// repeats its header row at the top of each further page. Fonts are embedded (subsets), the text is searchable
// and the sketch is vector graphics.
#pragma once

#include <memory>
#include <string>

#include "engine/bundle.h"
#include "report/document.h"

class TPdfDokument final : public TDokument {
public:
    TPdfDokument();
    ~TPdfDokument() override;
    TPdfDokument(const TPdfDokument&) = delete;
    TPdfDokument& operator=(const TPdfDokument&) = delete;

    void Okvir(std::string_view NaslovPozicije, std::string_view NaslovDokumenta, int Dan, int Mjesec,
               int Godina) override;
    void UkupnoStranica() override;
    // A section's pages carry its header; the first block of the section
    // opens a new page.
    void Odjeljak(std::string_view NaslovPozicije, std::string_view NaslovDokumenta) override;
    void Odlomak(const TTekst& Tekst, int Velicina, int Boja, int Uvlaka, int Prije, int Poslije) override;
    void Poglavlje(std::string_view Broj, std::string_view Naslov) override;
    void Stavka(std::string_view Oznaka, const TTekst& Vrijednost) override;
    void RedTablice(const std::vector<TTekst>& Celije, const std::vector<int>& Sirine, bool Zaglavlje,
                    bool PrviStupac, bool Centrirano) override;
    void Tablica(const TTablica& Tablica) override;
    void Traka(const TTekst& Tekst, int Pozadina, int Rub) override;
    void Razmak(int Poslije) override;
    void Slika(const TSlika& Slika) override;
    void Sidro(std::string_view Ime) override;
    // Lays the document out on pages; page references in table cells get
    // the numbers of their anchors' pages.
    void Kraj() override;

    // After Kraj: the number of pages.
    int BrojStranica() const;
    // After Kraj: the PDF file.
    std::string Pdf() const;
    // After Kraj: page i (from 0) drawn onto a raster of Sirina x Visina
    // pixels that the page fills, 32 bits a pixel (premultiplied ARGB in the
    // machine's byte order), Korak bytes a row. The raster is painted white
    // first.
    void IscrtajStranicu(int i, unsigned char* Pikseli, int Sirina, int Visina, int Korak) const;

    // Page size, points.
    static constexpr double SirinaStranice = 595.2756;  // 210 mm
    static constexpr double VisinaStranice = 841.8898;  // 297 mm

private:
    struct TImpl;
    std::unique_ptr<TImpl> d;
};

// The whole PDF document for the result in U (the report of NapisiIzvjestaj
// as PDF); the date and the separator as there. Draws the sketch from
// U.SkicaPodaci.
std::string NapisiIzvjestajPdf(const TPaketRezultata& U, int Dan, int Mjesec, int Godina, char Znak);
