#include "drawing/screen_scale.h"

#include <algorithm>

TEkranMjerilo TEkranMjerilo::Za(int Sirina, int Visina)
{
    TEkranMjerilo m;
    m.Mjerilo = std::min(static_cast<double>(Sirina) / SirinaSkice,
                         static_cast<double>(Visina) / VisinaSkice);
    m.PomakX = Pola(Sirina - Zaokruzi(SirinaSkice * m.Mjerilo));
    m.PomakY = Pola(Visina - Zaokruzi(VisinaSkice * m.Mjerilo));
    return m;
}

int TEkranMjerilo::SirinaOlovke(int Debljina) const
{
    return std::max(Zaokruzi(Debljina * Mjerilo), 1);
}

int TEkranMjerilo::VisinaFonta(int Velicina) const
{
    return std::min(-Zaokruzi(Velicina * Mjerilo), -7);
}

int TEkranMjerilo::TekstLijevo(int x, int w, int Poravnanje) const
{
    switch (Poravnanje) {
    case PoravnanjeSredina: return EkranX(x) - Pola(w);
    case PoravnanjeDesno: return EkranX(x) - w;
    default: return EkranX(x);
    }
}

TEkranOkvir EkranOkvir(const TEkranMjerilo& M, int Lijevo, int Gore, int Desno, int Dolje)
{
    return {M.EkranX(Lijevo), M.EkranY(Gore), M.EkranX(Desno) + 1, M.EkranY(Dolje) + 1};
}
