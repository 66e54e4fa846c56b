// The commands of the window's "Datoteka" and "Pozicija" menus over the open
// project, without a toolkit: a new project, opening, saving, the last five
// projects and the last folder used, the question about unsaved changes
// before they are dropped, and the positions' commands that need a
// confirmation or a summary.
#pragma once

#include <string>
#include <vector>

#include "app/project_state.h"
#include "app/toolkit.h"

class TOporavak;

class TNaredbeProjekta {
public:
    TNaredbeProjekta(TStanjeProjekta& Stanje, TAlati& Alati);

    // The last projects opened or saved, newest first, and the folder of the
    // last one; the front keeps them between runs.
    static constexpr size_t NajviseNedavnih = 5;
    const std::vector<std::string>& Nedavni() const { return nedavni; }
    void PostaviNedavne(std::vector<std::string> Putanje);
    std::string ZadnjaMapa;

    // The recovery file, removed whenever the project has no unsaved
    // changes left (after a save, a new project or an opening).
    TOporavak* Oporavak = nullptr;

    // Before the open project is dropped: true when it may be (no unsaved
    // changes, or the answer "Odbaci", or "Spremi" and the save succeeded).
    bool SmijeOdbaciti();

    // "Novi projekt", "Otvori…" (the open dialog), an opening of a named file
    // (one of the last projects), "Spremi", "Spremi kao…". False when
    // cancelled or refused (the message shown); the project is then as it was.
    bool Novi();
    bool Otvori();
    bool OtvoriDatoteku(const std::string& Putanja);
    bool Spremi();
    bool SpremiKao();

    // "Izvještaj projekta…": the report of every position through a save
    // dialog (PDF when the name ends in ".pdf", else RTF), opened once
    // written, the status line naming where. False when cancelled or not
    // written (the message shown).
    bool IzvjestajProjekta();

    // "Obriši": the shown position after the user confirms.
    bool Obrisi();
    // "Proračunaj sve": every position's verdict; the positions that cannot
    // be calculated in one message.
    void ProracunajSve();

    // A position's line in the list: its title, or "Pozicija N" without one.
    static std::string NaslovUPopisu(const std::string& Naslov, int Indeks);

    // The question asked before unsaved changes are dropped.
    std::string PitanjeNespremljenih() const;

    static constexpr const char* PorukaNisuProracunate = "Neke pozicije nije moguće proračunati:";

private:
    TStanjeProjekta& stanje;
    TAlati& alati;
    std::vector<std::string> nedavni;

    void Zapamti(const std::string& Putanja);
    void BezPromjena();
};
