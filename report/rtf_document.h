// The report document written as RTF with the primitives of TRtf.
#pragma once

#include <string>

#include "report/document.h"
#include "report/rtf.h"

// Markup runs as RTF: marked-up runs through URtfTekst, literal runs through
// URtfDoslovno, bold spans as {\b ...} groups, a page reference as a PAGEREF
// field to the anchor's bookmark.
std::string URtf(const TTekst& T);
// An anchor's name as a bookmark's: its letters, digits and "_".
std::string ImeSidra(std::string_view Ime);

class TRtfDokument final : public TDokument {
public:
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

    // The document written so far (plain ASCII bytes).
    std::string& Tekst() { return rtf.Tekst; }

private:
    TRtf rtf;
};
