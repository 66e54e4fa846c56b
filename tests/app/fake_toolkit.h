// A toolkit for tests: records message boxes, opened documents and the wait
// cursor; folders and date are set by the test.
#pragma once

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "app/toolkit.h"

class TLazniAlati : public TAlati {
public:
    std::vector<std::string> Poruke;
    std::vector<std::string> Otvoreni;
    // No folder by default: a test that saves gives folders of its own.
    std::string Program = "/nonexistent/kvadrelon-test/";
    std::string Privremena = "/nonexistent/kvadrelon-test/";
    std::string Dokumenti;  // none unless a test sets it
    // The save dialog: the folder and name it was opened with, and the path
    // it answers (empty: cancelled).
    std::vector<std::pair<std::string, std::string>> Dijalozi;
    std::string OdgovorDijaloga;
    TDatum Datum{5, 3, 2026};
    int Cekanja = 0;
    int NajviseCekanja = 0;
    int Osvjezavanja = 0;

    std::vector<std::string> Pitanja;
    bool Odgovor = true;  // the answer to every question

    void Poruka(const std::string& Tekst) override { Poruke.push_back(Tekst); }
    bool Pitanje(const std::string& Tekst) override
    {
        Pitanja.push_back(Tekst);
        return Odgovor;
    }
    void Cekanje(bool Ukljuceno) override
    {
        Cekanja += Ukljuceno ? 1 : -1;
        if (Cekanja > NajviseCekanja)
            NajviseCekanja = Cekanja;
    }
    void OtvoriDokument(const std::string& Putanja) override { Otvoreni.push_back(Putanja); }
    std::string MapaPrograma() override { return Program; }
    std::string PrivremenaMapa() override { return Privremena; }
    std::string MapaDokumenata() override { return Dokumenti; }
    std::string SpremiKao(const std::string& Mapa, const std::string& Ime) override
    {
        Dijalozi.emplace_back(Mapa, Ime);
        return OdgovorDijaloga;
    }
    // The question about unsaved changes and the project dialogs.
    std::vector<std::string> PitanjaSpremanja;
    TOdgovorSpremanja OdgovorSpremanja = TOdgovorSpremanja::Odustani;
    std::vector<std::string> ProjektniDijalozi;  // the folder (and name) each opened with
    std::string OdgovorProjektnogDijaloga;
    TOdgovorSpremanja PitanjeSpremanja(const std::string& Tekst) override
    {
        PitanjaSpremanja.push_back(Tekst);
        return OdgovorSpremanja;
    }
    // The question about a recovered project: each text asked, and the
    // answers given in turn (then the last one again; Kasnije without any).
    std::vector<std::string> PitanjaOporavka;
    std::vector<TOdgovorOporavka> OdgovoriOporavka;
    TOdgovorOporavka PitanjeOporavka(const std::string& Tekst) override
    {
        PitanjaOporavka.push_back(Tekst);
        if (OdgovoriOporavka.empty())
            return TOdgovorOporavka::Kasnije;
        return OdgovoriOporavka[std::min(PitanjaOporavka.size(), OdgovoriOporavka.size()) - 1];
    }
    std::string OtvoriProjektDijalog(const std::string& Mapa) override
    {
        ProjektniDijalozi.push_back(Mapa);
        return OdgovorProjektnogDijaloga;
    }
    std::string SpremiProjektDijalog(const std::string& Mapa, const std::string& Ime) override
    {
        ProjektniDijalozi.push_back(Mapa + "|" + Ime);
        return OdgovorProjektnogDijaloga;
    }
    TDatum Danas() override { return Datum; }
    void OsvjeziSkicu() override { ++Osvjezavanja; }
};
