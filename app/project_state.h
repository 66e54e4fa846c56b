// The open project of the window, without a toolkit: its positions, the one
// shown in the window, its file and whether it has unsaved changes. The
// shown position lives in the window's controls; the others are kept as
// their texts.
#pragma once

#include <string>
#include <vector>

#include "app/project.h"
#include "app/window.h"

// The last verdict of a position, for the mark beside it in the list.
enum class TPresuda { Nepoznata, Zadovoljava, NeZadovoljava };

class TStanjeProjekta {
public:
    // Starts as a new project with the window's start-up position.
    TStanjeProjekta(TProzor& Prozor, TAlati& Alati);

    const TProjekt& Projekt();  // with the shown position's texts taken in
    // The window's logic, showing the current position.
    TProzor& Prozor() { return prozor; }
    int Tekuca() const { return tekuca; }
    int BrojPozicija() const { return static_cast<int>(projekt.Pozicije.size()); }
    const std::string& Putanja() const { return putanja; }
    // Unsaved changes: any since the last save or opening, the shown
    // position's typed texts included.
    bool Izmijenjen() const;
    // The window's caption: the file's name (or "Novi projekt") with "*"
    // while there are unsaved changes, then the position's caption. A new
    // project of one position has the position's caption alone, as the
    // window had before it kept projects.
    std::string NaslovProzora() const;
    // The name of the project: its file's name, or "Novi projekt".
    std::string Ime() const;
    // The list beside the inputs: each position's title and its last verdict.
    std::vector<std::string> Naslovi() const;
    // The shown position's verdict is that of the window's current result.
    TPresuda Presuda(int Indeks) const;

    // "Podaci o projektu…": the project's data for the title page of its
    // report. PostaviPodatke takes the fields as typed (a change is an
    // unsaved change); a date is written DD.MM.GGGG, or left empty for the
    // day of the report. A date that is not one leaves the data as it was,
    // shows the message and gives false.
    const TPodaciProjekta& Podaci() const { return projekt.Podaci; }
    bool PostaviPodatke(TPodaciProjekta Podaci);
    static constexpr const char* PorukaDatumPodataka =
        "Datum u podacima o projektu mora biti stvaran datum DD.MM.GGGG (od 1900. godine), ili prazan za "
        "današnji; upisano: ";

    void Novi();
    // False, with the message shown and the project unchanged, on failure.
    bool Otvori(const std::string& Putanja);
    // Opens a file as a new project with unsaved changes (a recovered one):
    // no file name, saving asks for one. On failure the project is unchanged
    // and Poruka says why (nothing is shown).
    bool OtvoriKaoNespremljen(const std::string& Putanja, std::string& Poruka);
    bool SpremiKao(const std::string& Putanja);
    // Saves to the project's file; false without one (the front asks for a
    // name) or on failure.
    bool Spremi();

    // Shows position Indeks in the window (its texts, the result recalculated
    // silently when its texts can be read).
    void Odaberi(int Indeks);
    // A start-up position with the shown one's element kind and materials
    // (concrete, steel, αcc) after the last, a copy of the shown one after
    // it, the shown one removed (the last one is replaced by a start-up one);
    // each shows the position it leaves. A project of NajvisePozicija
    // positions gets no more (a message says so).
    void NovaPozicija();
    void Udvostruci();
    void Obrisi();
    // Recalculates every position for its verdict; messages of positions
    // that cannot be calculated are collected, not shown one by one.
    std::vector<std::string> ProracunajSve();

    static constexpr const char* NaslovNovog = "Novi projekt";

private:
    TProzor& prozor;
    TAlati& alati;
    TProjekt projekt;
    std::vector<TPresuda> presude;
    int tekuca = 0;
    std::string putanja;
    bool izmijenjen = false;
    // The texts of the positions as last saved or opened.
    TProjekt spremljen;

    void Preuzmi();  // the shown position's texts into the project
    // False, with a message, when the project holds the most positions.
    bool MjestoZaPoziciju();
    // Opening without a message box: Poruka says why it failed.
    bool Ucitaj(const std::string& Putanja, std::string& Poruka);
    void Prikazi(int Indeks);
    // Every position calculated quietly for its verdict; the messages of
    // those that cannot be, each after its title.
    std::vector<std::string> Presude();
};
