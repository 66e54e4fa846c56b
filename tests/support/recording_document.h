// A report document that lists the calls it receives as readable lines, so
// that the content of a report is asserted through the document model
// instead of through the escapes of one file format.
//
// Texts are shown as the chapters wrote them: brace tokens as their
// characters ("{eps}" as "ε"), the "_", "^" and "*" toggles of marked-up runs
// as they are ("A_s1_"), bold spans between "*" and a page reference as
// "[str. S]". One line per call:
//
//   okvir: NaslovPozicije | NaslovDokumenta | 05.03.2026
//   poglavlje 4. NASLOV
//   stavka: Oznaka | Vrijednost
//   odlomak: Tekst
//   red: a | b | c          (zaglavlje: ... for a header row)
//   tablica: h1 | h2        followed by one "  red: ..." line per data row
//   traka ok: Tekst         (traka greska: / traka info:)
//   slika: 165,0 x 70,0 mm, WMF 80 B, crtež
//   razmak, sidro: Ime, odjeljak: ... | ..., ukupno stranica, kraj
#pragma once

#include <string>
#include <vector>

#include "report/document.h"

// A text rendered as described above.
std::string TekstSnimke(const TTekst& T);

class TSnimacDokumenta final : public TDokument {
public:
    std::vector<std::string> Retci;

    // Every line, each ended by "\n".
    std::string Tekst() const;
    // The lines of chapter n, from its heading to the next heading (or the
    // end), each ended by "\n"; empty when there is no chapter n.
    std::string Poglavlje(int n) const;

    void Okvir(std::string_view NaslovPozicije, std::string_view NaslovDokumenta, int Dan, int Mjesec,
               int Godina) override;
    void UkupnoStranica() override;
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
    void Kraj() override;
};
