// The window's input fields as options of kvadrelon-cli and columns of its
// batch CSV: one table, in the order a run types them into the window
// (element first, as it fixes the slab width; steel before concrete, as the
// window reads them).
#pragma once

#include <string>

#include "app/window.h"

struct TPoljeUlaza {
    const char* Ime;
    TUnos TProzor::*Unos;       // an edit field, or
    TPadajuci TProzor::*Lista;  // a list whose item is chosen by its text
};

inline constexpr TPoljeUlaza PoljaUlaza[] = {
    {"element", nullptr, &TProzor::cbElement}, {"celik", nullptr, &TProzor::cbCelik},
    {"beton", nullptr, &TProzor::cbBeton},     {"naslov", &TProzor::edNaslov, nullptr},
    {"alfa-cc", &TProzor::edAlfaCC, nullptr},  {"b", &TProzor::edB, nullptr},
    {"h", &TProzor::edH, nullptr},             {"d1", &TProzor::edD1, nullptr},
    {"med", &TProzor::edMEd, nullptr},         {"ned", &TProzor::edNEd, nullptr},
    {"ved", &TProzor::edVEd, nullptr},         {"nagib", &TProzor::edAlfaS, nullptr},
    {"udio", &TProzor::edPct, nullptr},
};

// The field's text as the window shows it.
inline std::string TekstPolja(const TProzor& P, const TPoljeUlaza& F)
{
    return F.Unos ? (P.*F.Unos).Tekst : (P.*F.Lista).Tekst();
}
