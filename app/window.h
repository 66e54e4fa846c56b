// The main window's state and logic, without a toolkit. Controls are held as
// values (texts, items, selected index, states, colours); a front end binds
// its widgets to them, calls the event handlers and shows what they leave.
#pragma once

#include <string>
#include <vector>

#include "app/toolkit.h"
#include "design/bending.h"
#include "drawing/surface.h"
#include "reinforcement/options.h"
#include "report/bundle.h"

struct TCrtezPodaci;

// Background of an edit: the window colour, or the button face of a field
// that cannot be edited.
enum class TPozadina { Prozor, Gumb };

struct TUnos {
    std::string Tekst;
    bool SamoCitanje = false;
    bool Omoguceno = true;
    TPozadina Pozadina = TPozadina::Prozor;
};

struct TPadajuci {
    std::vector<std::string> Stavke;
    int Indeks = -1;
    // The selected item's text, empty without a selection.
    std::string Tekst() const;
};

constexpr TBoja BojaCrna = BojaRgb(0x000000);
constexpr TBoja BojaZelena = BojaRgb(0x008000);
constexpr TBoja BojaCrvena = BojaRgb(0xFF0000);
constexpr TBoja BojaSiva = BojaRgb(0x808080);

struct TOznaka {
    std::string Tekst;
    TBoja Boja = BojaCrna;
};

class TProzor {
public:
    explicit TProzor(TAlati& Alati);

    // Controls.
    TUnos edNaslov, edAlfaCC, edB, edH, edD1, edMEd, edNEd, edVEd, edAlfaS, edPct;
    TPadajuci cbElement, cbBeton, cbCelik, cbArmatura;
    TOznaka lblMEdJed, lblNEdJed, lblVEdJed, lblArmatura;
    TOznaka lblAs1, lblAs2, lblSpone, lblKontrola, lblPosmik;
    std::vector<std::string> memRez;
    std::string sbStatus;

    // State.
    TRezultat FRezultat;
    TIzvUlaz FIzvUlaz;
    bool FValjano = false;
    VrstaElementa FElement = 0;
    TArmLista FOpcije;
    TArmOpcija FTlacna;
    bool FImaTlacnu = false;
    std::string FPotpis;
    std::string FSirinaGrede;
    double FVEd = 0;
    double FNagibSpona = 0;
    double FUdioAs1 = 0;
    std::string FTekstSavijanja;
    bool FAzuriranje = false;
    // The folder of the last saved report, where the save dialog starts.
    std::string FZadnjaMapa;

    // Start-up values; called by the constructor.
    void FormCreate();
    // Events.
    void ElementPromjena();
    void UlazPromjena();
    void ArmaturaPromjena();
    void btnProracunClick();
    void btnIzvjestajClick();
    // "Spremi izvještaj kao…": the same report through a save dialog.
    void btnSpremiKaoClick();

    VrstaElementa OdabranaVrsta() const;
    std::string PotpisUlaza() const;
    bool RezultatAktualan() const;

    bool Proracunaj();
    void PrikaziRezultate();

    // The sketch's data: the current result, or a preview of the typed geometry.
    void PodaciSkice(TCrtezPodaci& P) const;
    // Draws the sketch on any surface (screen or metafile).
    void CrtajSkicuNa(TCrtac& Crtac) const;
    // The sketch as metafile bytes in the design space.
    std::string SkicaWmf() const;

    // Steps of the export after the checks: refreshes the display, records the
    // sketch into the bundle and returns the whole report. Needs a current
    // result with a chosen layout.
    std::string PripremiIzvjestaj();

    // Units of the area texts: " cm2" for the beam, " cm2/m" for slabs.
    static std::string JedinicaPovrsine(VrstaElementa Element);
    // The verdict word of a check.
    static constexpr const char* Ocjena(bool Zadovoljava) { return Zadovoljava ? "ZADOVOLJAVA" : "NE ZADOVOLJAVA"; }

    // Message box texts.
    static constexpr const char* PorukaNijeOdabrana = "Nije odabrana armatura.";
    static constexpr const char* PorukaNeMoguSpremiti = "Ne mogu spremiti izvještaj.";
    static constexpr const char* PorukaPromijenjeni = "Podaci su promijenjeni - pokrenite proračun.";
    // The range check after the four of the design: orders of magnitude that
    // no section has and beyond which the arithmetic stops being finite.
    static constexpr const char* PorukaIzvanPodrucja =
        "Vrijednosti su izvan podrucja proracuna: b, h i d1 od 0,001 do 100000 cm, "
        "|MEd|, |NEd| i |VEd| najvise 1000000000.";

private:
    TAlati& alati;
    std::string JedinicaPovrsine() const;
};
