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
#include "report/run.h"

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
    // The last run of the core: the design, the layouts and the bundle of
    // the chosen layout.
    TIshodProracuna FIshod;
    // The bundle as displayed (with the sketch once a report is prepared).
    TIzvUlaz FIzvUlaz;
    bool FValjano = false;
    VrstaElementa FElement = VrstaGreda;
    std::string FPotpis;
    std::string FSirinaGrede;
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

    // Reads the typed inputs in the window's order into U; the first bad one
    // is shown in a message box and stops the reading.
    bool CitajUlaz(TUlazProracuna& U);
    // "Proračun": reading, the core's run, the layout list and the display.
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

private:
    TAlati& alati;
    // Fills the layout list from the run, the recommended item selected.
    void PopuniArmature();
    std::string JedinicaPovrsine() const;
};
