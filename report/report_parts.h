// Pieces of the calculation report shared by its chapter files.
#pragma once

#include <string>
#include <string_view>

#include "report/bundle.h"
#include "report/rtf.h"

namespace izvjestaj {

// Values derived once from the bundle and used by every chapter.
struct TKontekst {
    const TIzvUlaz& U;
    bool Greda = false;
    std::string JedinicaMomenta;   // " kNm" or " kNm/m"
    std::string JedinicaSile;      // " kN" or " kN/m"
    std::string JedinicaPovrsine;  // " cm{2}" or " cm{2}/m"
    bool ImaUzduznu = false;
    double As1Prov = 0;
    double As2Prov = 0;

    explicit TKontekst(const TIzvUlaz& u);
};

// Fixed texts, formulas and labels: the toggles are formatting.
inline std::string T(std::string_view s) { return URtfTekst(s); }
// Numbers, titles, catalogue names and result texts: the toggles are characters.
inline std::string D(std::string_view s) { return URtfDoslovno(s); }
inline std::string Bold(std::string_view s) { return "{\\b " + std::string(s) + "}"; }

// Verdict and information bands.
void TrakaOk(TRtf& R, std::string_view Tekst);
void TrakaGreska(TRtf& R, std::string_view Tekst);
void TrakaInfo(TRtf& R, std::string_view Tekst);

void NaslovniBlok(TRtf& R, const TKontekst& K);
void Materijali(TRtf& R, const TKontekst& K);       // 1.
void Geometrija(TRtf& R, const TKontekst& K);       // 2.
void Djelovanja(TRtf& R, const TKontekst& K);       // 3.
void Savijanje(TRtf& R, const TKontekst& K);        // 4.
void PotrebnaArmatura(TRtf& R, const TKontekst& K); // 5.
void OdabranaArmatura(TRtf& R, const TKontekst& K); // 6.
void PoprecnaSila(TRtf& R, const TKontekst& K);     // 7.
void Napomene(TRtf& R, const TKontekst& K);         // 8.
void NosivostArmature(TRtf& R, const TKontekst& K); // 9., when asked for

}  // namespace izvjestaj
