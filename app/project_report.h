// The report of a whole project ("Izvještaj projekta"): a contents page that
// lists every position with its element, chosen layout and verdicts, then
// each position's report in list order, each starting on a new page under its
// own title in the page header. Every position is run as the window's
// "Proračun" runs it; a position without a chosen layout (one that cannot be
// calculated, or one no layout satisfies) is listed with the reason and gets
// no chapters.
#pragma once

#include <string>
#include <vector>

#include "app/project.h"
#include "app/toolkit.h"
#include "report/bundle.h"

class TDokument;

// One position as the contents page lists it.
struct TStavkaProjekta {
    std::string Naslov;
    std::string Element;       // the element kind's item text as typed
    bool Proracunata = false;  // the calculation ran
    // Calculated with a chosen layout: its chapters follow. Otherwise Razlog
    // says why not (the window's message).
    bool UIzvjestaju = false;
    std::string Razlog;
    TIzvUlaz Podaci;  // the bundle of its chapters, when UIzvjestaju
};

// The positions of P run one by one as the window runs them (messages are
// collected, not shown). A position gets the chapter on the resistance of the
// chosen bars when its report options ask for it, every position when
// Nosivost.
std::vector<TStavkaProjekta> PozicijeIzvjestaja(const TProjekt& P, bool Nosivost = false);

// Writes the project report into any report document: the page frame, the
// contents page and the sections of the positions with chapters. Naziv names
// the project in the page header (the file's name).
void SastaviIzvjestajProjekta(TDokument& R, const std::vector<TStavkaProjekta>& Stavke, const std::string& Naziv,
                              const TDatum& Datum);

// The project report as RTF (plain ASCII bytes) or, when Pdf, as PDF bytes
// (throws std::runtime_error in a build without the PDF writer); the date of
// the page headers from Alati.
struct TIzvjestajProjekta {
    std::string Dokument;
    std::vector<TStavkaProjekta> Stavke;
};
TIzvjestajProjekta IzvjestajProjekta(const TProjekt& P, const std::string& Naziv, TAlati& Alati, bool Pdf = false,
                                     bool Nosivost = false);

// The text of the contents page's title and of the header of its pages.
inline constexpr const char* NaslovIzvjestajaProjekta = "Izvještaj projekta";
