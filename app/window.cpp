#include "app/window.h"

#include <cmath>
#include <sstream>

#include "app/export.h"
#include "app/input.h"
#include "design/markup.h"
#include "design/materials.h"
#include "design/number_format.h"
#include "design/shear.h"
#include "drawing/sketch.h"
#include "drawing/wmf.h"
#include "report/checks.h"
#include "report/report.h"

namespace {

// Sets a flag for the life of a scope, cleared also when an error escapes.
class TZastavica {
public:
    explicit TZastavica(bool& z) : zastavica(z) { zastavica = true; }
    ~TZastavica() { zastavica = false; }
    TZastavica(const TZastavica&) = delete;
    TZastavica& operator=(const TZastavica&) = delete;

private:
    bool& zastavica;
};

std::vector<std::string> Retci(const std::string& tekst)
{
    std::vector<std::string> r;
    size_t pos = 0;
    while (pos < tekst.size()) {
        size_t kraj = tekst.find("\r\n", pos);
        if (kraj == std::string::npos) {
            r.push_back(tekst.substr(pos));
            break;
        }
        r.push_back(tekst.substr(pos, kraj - pos));
        pos = kraj + 2;
    }
    return r;
}

// The order of magnitude within which every number the run, the sketch and
// the report derive stays a finite number: beyond it (a width of 1e-300 cm,
// a force of 1e308 kN) products overflow and quotients of underflowed
// products come out as "NaN" or "INF".
constexpr double NajmanjaDuljina = 1e-3;  // cm
constexpr double NajvecaDuljina = 1e5;    // cm
constexpr double NajvecaSila = 1e9;       // kN, kNm

bool DuljinaUPodrucju(double x) { return x >= NajmanjaDuljina && x <= NajvecaDuljina; }

}  // namespace

std::string TPadajuci::Tekst() const
{
    if (Indeks < 0 || Indeks >= static_cast<int>(Stavke.size()))
        return {};
    return Stavke[static_cast<size_t>(Indeks)];
}

TProzor::TProzor(TAlati& Alati) : alati(Alati)
{
    FormCreate();
}

void TProzor::FormCreate()
{
    {
        TZastavica z(FAzuriranje);
        edNaslov.Tekst = "Greda 101 - presjek u polju";
        cbElement.Stavke = {"Greda", "Ploča - šipke", "Ploča - mreže", "Ploča - mreža + šipke"};
        cbElement.Indeks = 0;
        cbBeton.Stavke = {"C12/15", "C16/20", "C20/25", "C25/30", "C30/37", "C35/45", "C40/50",
                          "C45/55", "C50/60", "C55/67", "C60/75", "C70/85", "C80/95", "C90/105"};
        cbBeton.Indeks = 3;
        cbCelik.Stavke = {"B500A", "B500B", "B500C"};
        cbCelik.Indeks = 1;
        cbArmatura.Stavke.clear();
        cbArmatura.Indeks = -1;
        edAlfaCC.Tekst = FormatBroj(2, 1.0);
        edB.Tekst = "30";
        edH.Tekst = "50";
        edD1.Tekst = "5";
        edMEd.Tekst = "150";
        edNEd.Tekst = "0";
        edVEd.Tekst = "0";
        edAlfaS.Tekst = "90";
        edPct.Tekst = "50";
        for (TOznaka* l : {&lblAs1, &lblAs2, &lblSpone, &lblKontrola, &lblPosmik})
            l->Tekst.clear();
        lblKontrola.Boja = BojaZelena;
        lblPosmik.Boja = BojaZelena;
        memRez.clear();
    }
    ElementPromjena();
}

VrstaElementa TProzor::OdabranaVrsta() const
{
    switch (cbElement.Indeks) {
    case 1:
    case 2:
    case 3:
        return cbElement.Indeks;
    default:
        return VrstaGreda;
    }
}

void TProzor::ElementPromjena()
{
    if (OdabranaVrsta() != VrstaGreda) {
        if (!edB.SamoCitanje)
            FSirinaGrede = edB.Tekst;
        edB.Tekst = FormatBroj(0, 100);
        edB.SamoCitanje = true;
        edB.Pozadina = TPozadina::Gumb;
        lblMEdJed.Tekst = "kNm/m";
        lblNEdJed.Tekst = "kN/m  (+ vlak, - tlak)";
        lblVEdJed.Tekst = "kN/m";
        lblArmatura.Tekst = "Glavna armatura:";
        edAlfaS.Omoguceno = false;
        edAlfaS.Pozadina = TPozadina::Gumb;
    } else {
        if (edB.SamoCitanje) {
            edB.SamoCitanje = false;
            edB.Pozadina = TPozadina::Prozor;
            if (!FSirinaGrede.empty())
                edB.Tekst = FSirinaGrede;
        }
        lblMEdJed.Tekst = "kNm";
        lblNEdJed.Tekst = "kN  (+ vlak, - tlak)";
        lblVEdJed.Tekst = "kN";
        lblArmatura.Tekst = "Vlačna armatura:";
        edAlfaS.Omoguceno = true;
        edAlfaS.Pozadina = TPozadina::Prozor;
    }
    UlazPromjena();
}

std::string TProzor::PotpisUlaza() const
{
    return cbBeton.Tekst() + "|" + cbCelik.Tekst() + "|" + edAlfaCC.Tekst + "|" + edB.Tekst + "|" + edH.Tekst + "|" +
        edD1.Tekst + "|" + edMEd.Tekst + "|" + edNEd.Tekst + "|" + edVEd.Tekst + "|" + edAlfaS.Tekst + "|" +
        edPct.Tekst + "|" + std::to_string(cbElement.Indeks);
}

bool TProzor::RezultatAktualan() const
{
    return FValjano && PotpisUlaza() == FPotpis;
}

void TProzor::UlazPromjena()
{
    if (FAzuriranje)
        return;
    if (FValjano && !RezultatAktualan()) {
        sbStatus = PorukaPromijenjeni;
        lblKontrola.Boja = BojaSiva;
        lblPosmik.Boja = BojaSiva;
    }
    alati.OsvjeziSkicu();
}

std::string TProzor::JedinicaPovrsine(VrstaElementa Element)
{
    return Element == VrstaGreda ? " cm2" : " cm2/m";
}

std::string TProzor::JedinicaPovrsine() const
{
    return JedinicaPovrsine(FElement);
}

void TProzor::btnProracunClick()
{
    TCekanje c(alati);
    Proracunaj();
}

bool TProzor::Proracunaj()
{
    // 1. The previous result is no longer valid.
    FValjano = false;
    FElement = OdabranaVrsta();
    const bool ploca = FElement != VrstaGreda;

    // 2. Reading, in the window's order; the first bad input stops the run.
    double fyk = 0, fck = 0, b = 0, h = 0, d1 = 0, MEd = 0, NEd = 0, alfaCC = 0;
    try {
        fyk = CitajKlasu(cbCelik.Tekst(), "klasu celika");
        fck = CitajKlasu(cbBeton.Tekst(), "klasu betona");
        if (ploca)
            edB.Tekst = FormatBroj(0, 100);
        b = CitajBroj(edB.Tekst, "sirinu b");
        h = CitajBroj(edH.Tekst, "visinu h");
        d1 = CitajBroj(edD1.Tekst, "d1");
        MEd = std::fabs(CitajBroj(edMEd.Tekst, "moment MEd"));
        NEd = CitajBroj(edNEd.Tekst, "uzduznu silu NEd");
        FVEd = std::fabs(CitajBroj(edVEd.Tekst, "poprecnu silu VEd"));
        alfaCC = CitajBroj(edAlfaCC.Tekst, "alfa_cc");
        FNagibSpona = CitajBroj(edAlfaS.Tekst, "nagib spona");
        FUdioAs1 = CitajBroj(edPct.Tekst, "udio uzduzne armature za ro_l");
    } catch (const TGreskaUnosa& e) {
        alati.Poruka(e.what());
        return false;
    }

    // 3. Ranges.
    const char* greska = nullptr;
    if (alfaCC < 0.80 || alfaCC > 1.00)
        greska = "alfa_cc mora biti izmedju 0,80 i 1,00 (HRN EN 1992-1-1, 3.1.6).";
    else if (FNagibSpona < 45 || FNagibSpona > 90)
        greska = "Nagib spona mora biti izmedju 45 i 90 stupnjeva (6.2.3).";
    else if (FUdioAs1 < 0 || FUdioAs1 > 100)
        greska = "Udio uzduzne armature za ro_l mora biti izmedju 0 i 100 %.";
    else if (b <= 0 || h <= 0 || d1 <= 0 || d1 >= h / 2)
        greska = "Provjeri dimenzije: b > 0, h > 0, 0 < d1 < h/2.";
    else if (!DuljinaUPodrucju(b) || !DuljinaUPodrucju(h) || !DuljinaUPodrucju(d1) || MEd > NajvecaSila ||
             std::fabs(NEd) > NajvecaSila || FVEd > NajvecaSila)
        greska = PorukaIzvanPodrucja;
    if (greska) {
        alati.Poruka(greska);
        return false;
    }

    // 4. Bending.
    TLinije linije;
    ProracunSavijanja(FRezultat, &linije, fyk, fck, b, h, d1, MEd, NEd, alfaCC);
    if (ploca) {
        linije.insert(linije.begin(), "");
        linije.insert(linije.begin(), "PLOCA - pojas b = 100 cm (MEd u kNm/m, NEd i VEd u kN/m, As u cm2/m)");
    }
    FTekstSavijanja.clear();
    for (const auto& l : linije)
        FTekstSavijanja += l + "\r\n";

    // 5.-6. Candidate layouts.
    const double sMax = 3 * h > 40 ? 40 : 3 * h;
    const double As1Mer = FRezultat.As1Mer;
    switch (FElement) {
    case VrstaGreda: OpcijeGreda(FOpcije, As1Mer, b, d1); break;
    case VrstaPlocaSipke: OpcijeSipke(FOpcije, As1Mer, sMax); break;
    case VrstaPlocaMreze: OpcijeMreze(FOpcije, As1Mer, sMax); break;
    default: OpcijeMrezaSipke(FOpcije, As1Mer, sMax); break;
    }

    // 7. The option list, filled while the change handlers keep still.
    {
        TZastavica z(FAzuriranje);
        cbArmatura.Stavke.clear();
        cbArmatura.Indeks = -1;
        for (const auto& o : FOpcije) {
            std::string t = UObicanTekst(OpisOpcije(o, FElement)) + "   (" + Broj2(o.As) + JedinicaPovrsine() + ")";
            if (!o.Zadovoljava)
                t += ploca ? "  - razmak > s,max" : "  - ne stane u 1 red";
            cbArmatura.Stavke.push_back(std::move(t));
        }
        const int i = PreporucenaOpcija(FOpcije, FElement);
        if (!cbArmatura.Stavke.empty())
            cbArmatura.Indeks = i > 0 ? i : 0;
    }

    // 8. No layout at all.
    if (cbArmatura.Stavke.empty()) {
        const std::string potrebno = Broj2(As1Mer) + JedinicaPovrsine();
        if (FElement == VrstaPlocaMreze)
            alati.Poruka("Ni dvije mreže nisu dovoljne (potrebno " + potrebno +
                         ").\r\nOdaberite \"Ploča - mreža + šipke\" ili \"Ploča - šipke\".");
        else if (FElement == VrstaPlocaMrezaSipke)
            alati.Poruka("Nema kombinacije mreža + šipke (potrebno " + potrebno + ").\r\nOdaberite \"Ploča - šipke\".");
        else
            alati.Poruka("Nema dovoljne armature u tablici (potrebno " + potrebno + ").");
    }

    // 9. Compression reinforcement.
    FImaTlacnu = false;
    FTlacna = TArmOpcija{};
    if (FRezultat.As2 > 0) {
        TArmLista lista;
        int j = -1;
        if (!ploca) {
            OpcijeGreda(lista, FRezultat.As2, b, d1);
            j = PreporucenaOpcija(lista, VrstaGreda);
        } else {
            OpcijeSipke(lista, FRezultat.As2, sMax);
            j = PreporucenaOpcija(lista, VrstaPlocaSipke);
        }
        if (j >= 0) {
            FTlacna = lista[static_cast<size_t>(j)];
            FImaTlacnu = true;
        }
    }

    // 10. Done.
    FPotpis = PotpisUlaza();
    FValjano = true;
    PrikaziRezultate();
    return true;
}

void TProzor::PrikaziRezultate()
{
    if (!FValjano)
        return;
    const bool ploca = FElement != VrstaGreda;
    const std::string jed = JedinicaPovrsine();

    // 1.-3. The bundle.
    FIzvUlaz = TIzvUlaz{};
    FIzvUlaz.Naslov = Obrezi(edNaslov.Tekst);
    if (FIzvUlaz.Naslov.empty())
        FIzvUlaz.Naslov = "Pozicija";
    FIzvUlaz.Element = FElement;
    FIzvUlaz.Rezultat = FRezultat;
    const int i = cbArmatura.Indeks;
    FIzvUlaz.ImaOdabranu = i >= 0 && i < static_cast<int>(FOpcije.size());
    if (FIzvUlaz.ImaOdabranu)
        FIzvUlaz.Odabrana = FOpcije[static_cast<size_t>(i)];
    FIzvUlaz.ImaTlacnu = FImaTlacnu;
    if (FImaTlacnu)
        FIzvUlaz.Tlacna = FTlacna;

    // 4. Memo with the shear design.
    TLinije linije = Retci(FTekstSavijanja);
    const double AsProv = FIzvUlaz.ImaOdabranu ? FIzvUlaz.Odabrana.As : FRezultat.As1Mer;
    ProracunPosmika(FRezultat, !ploca, FIzvUlaz.Posmik, FVEd, AsProv, FNagibSpona, FUdioAs1, &linije);
    memRez = linije;

    // 5. Detailing checks.
    KontroleArmature(FIzvUlaz);

    // 6. Labels.
    const TRezultat& R = FRezultat;
    const TPosmik& P = FIzvUlaz.Posmik;
    lblAs1.Tekst = "As1,req = " + Broj2(R.As1Mer) + jed + "   (As1 = " + Broj2(R.As1) + ",  As1,min = " +
                   Broj2(R.As1Min) + ")";
    lblAs2.Tekst = "As2 = " + Broj2(R.As2) + jed;
    if (FIzvUlaz.ImaTlacnu)
        lblAs2.Tekst += "  ->  " + UObicanTekst(OpisOpcije(FIzvUlaz.Tlacna, ploca ? VrstaPlocaSipke : VrstaGreda));
    if (!ploca) {
        if (P.fiSpone > 0)
            lblSpone.Tekst = "Spone: fi" + std::to_string(P.fiSpone) + "/" + BrojKratko(P.sSpone) + " cm, " +
                             std::to_string(P.BrojRezova) + "-rezne";
        else
            lblSpone.Tekst = "Spone: -";
    } else {
        const TArmOpcija& O = FIzvUlaz.Odabrana;
        if (FElement == VrstaPlocaSipke)
            lblSpone.Tekst = FIzvUlaz.ImaRazdjelnu
                                 ? "Razdjelna: " + UObicanTekst(OpisOpcije(FIzvUlaz.Razdjelna, VrstaPlocaSipke))
                                 : "Razdjelna: -";
        else if (FIzvUlaz.ImaOdabranu && O.ImaDodatak && O.DodatakMreza)
            lblSpone.Tekst = "Razdjelna: poprečne šipke obiju mreža (" + Broj2(O.AsRaz) + " cm2/m)";
        else if (FIzvUlaz.ImaOdabranu)
            lblSpone.Tekst = "Razdjelna: poprečne šipke mreže " + O.Naziv + " (" + Broj2(O.AsRaz) + " cm2/m)";
        else
            lblSpone.Tekst.clear();
        if (FIzvUlaz.ImaOdabranu && !FIzvUlaz.RazdjelnaOk)
            lblSpone.Tekst += std::string("  - ") + Ocjena(false);
    }
    lblKontrola.Tekst = std::string("Savijanje:  ") + Ocjena(FIzvUlaz.SavijanjeOk);
    lblKontrola.Boja = FIzvUlaz.SavijanjeOk ? BojaZelena : BojaCrvena;
    lblPosmik.Tekst = std::string("Poprečna sila:  ") + Ocjena(P.Ispravno);
    lblPosmik.Boja = P.Ispravno ? BojaZelena : BojaCrvena;

    // 7. Status line.
    sbStatus = UObicanTekst(FIzvUlaz.Napomene.empty() ? R.Opis : FIzvUlaz.Napomene);

    // 8. Sketch.
    alati.OsvjeziSkicu();
}

void TProzor::ArmaturaPromjena()
{
    if (FAzuriranje)
        return;
    if (RezultatAktualan())
        PrikaziRezultate();
}

void TProzor::PodaciSkice(TCrtezPodaci& P) const
{
    OcistiCrtezPodatke(P);
    P.Element = OdabranaVrsta();
    if (RezultatAktualan()) {
        const TRezultat& R = FRezultat;
        const TIzvUlaz& U = FIzvUlaz;
        const bool ploca = FElement != VrstaGreda;
        P.Element = FElement;
        P.b = R.b;
        P.h = R.h;
        P.d1 = R.d1;
        P.d2 = R.d2;
        P.d = R.d;
        P.ImaGlavnu = U.ImaOdabranu;
        if (P.ImaGlavnu) {
            const TArmOpcija& O = U.Odabrana;
            P.BrojGlavnih = O.n;
            P.fi1 = O.fi;
            P.s1 = O.s;
            P.JedanRed = O.Zadovoljava;
            P.ImaDodatak = O.ImaDodatak;
            P.fiDod = O.fiDod;
            P.sDod = O.sDod;
            P.OpisGlavne = OpisOpcije(O, FElement);
        }
        if (U.ImaTlacnu) {
            P.ImaTlacnu = true;
            P.BrojTlacnih = U.Tlacna.n;
            P.fi2 = U.Tlacna.fi;
            P.s2 = U.Tlacna.s;
            P.OpisTlacne = OpisOpcije(U.Tlacna, ploca ? VrstaPlocaSipke : VrstaGreda);
        }
        if (U.ImaRazdjelnu)
            P.OpisRazdjelne = OpisOpcije(U.Razdjelna, VrstaPlocaSipke);
        else if (JeMreza(FElement) && U.ImaOdabranu)
            P.OpisRazdjelne = (U.Odabrana.ImaDodatak && U.Odabrana.DodatakMreza) ? "obje mreze" : U.Odabrana.Naziv;
        P.fiSpone = U.Posmik.fiSpone >= 1 ? U.Posmik.fiSpone : 8;
        P.ImaMoment = R.miEd > 0;
        P.VlakMaliEks = R.VlakMaliEks;
        P.Dvostruko = R.Dvostruko;
        P.epsC = R.epsC;
        P.epsS1 = R.epsS1;
        P.ksi = R.ksi;
        P.epsC2 = R.epsC2;
        P.n = R.n;
        P.z = R.z;
        double alfaR = 0, ka = 0;
        BlokNaprezanja(alfaR, ka, R.epsC, R.epsC2, R.n);
        P.ka = ka;
        return;
    }

    P.BezRezultata = true;
    double b = 0, h = 0, d1 = 0;
    if (!PokusajBroj(edB.Tekst, b) || !PokusajBroj(edH.Tekst, h) || !PokusajBroj(edD1.Tekst, d1))
        return;
    if (P.Element != VrstaGreda)
        b = 100;
    if (b > 0 && h > 0 && d1 > 0 && d1 < h / 2) {
        P.b = b;
        P.h = h;
        P.d1 = d1;
        P.d2 = d1;
        P.d = h - d1;
        P.fi1 = 16;
        P.s1 = 20;
        P.fiSpone = 8;
    }
}

void TProzor::CrtajSkicuNa(TCrtac& Crtac) const
{
    TCrtezPodaci P;
    PodaciSkice(P);
    CrtajSkicu(Crtac, P);
}

std::string TProzor::SkicaWmf() const
{
    TWmfCrtac c(SirinaSkice, VisinaSkice);
    CrtajSkicuNa(c);
    return c.DajWmf();
}

std::string TProzor::PripremiIzvjestaj()
{
    PrikaziRezultate();
    FIzvUlaz.Skica = SkicaWmf();
    const TDatum d = alati.Danas();
    return NapisiIzvjestaj(FIzvUlaz, d.Dan, d.Mjesec, d.Godina);
}

void TProzor::btnIzvjestajClick()
{
    if (!RezultatAktualan() && !Proracunaj())
        return;
    if (!FIzvUlaz.ImaOdabranu) {
        alati.Poruka(PorukaNijeOdabrana);
        return;
    }
    std::string spremljeno;
    {
        TCekanje c(alati);
        const std::string rtf = PripremiIzvjestaj();
        spremljeno = SpremiIzvjestaj(alati, ImeDatoteke(FIzvUlaz.Naslov), rtf);
    }
    if (spremljeno.empty()) {
        alati.Poruka(PorukaNeMoguSpremiti);
        return;
    }
    FZadnjaMapa = MapaDatoteke(spremljeno);
    sbStatus = "Izvještaj: " + spremljeno;
    alati.OtvoriDokument(spremljeno);
}

void TProzor::btnSpremiKaoClick()
{
    if (!RezultatAktualan() && !Proracunaj())
        return;
    if (!FIzvUlaz.ImaOdabranu) {
        alati.Poruka(PorukaNijeOdabrana);
        return;
    }
    PrikaziRezultate();
    std::string mapa = FZadnjaMapa;
    if (mapa.empty() && !alati.MapaDokumenata().empty()) {
        mapa = alati.MapaDokumenata() + MapaKvadrelon;
        mapa = OsigurajMapu(mapa) ? mapa + "/" : alati.MapaDokumenata();
    }
    const std::string put = alati.SpremiKao(mapa, ImeDatoteke(FIzvUlaz.Naslov) + ".rtf");
    if (put.empty())
        return;
    TRezultatPisanja r;
    {
        TCekanje c(alati);
        r = ZapisiDatoteku(put, PripremiIzvjestaj());
    }
    if (!r) {
        alati.Poruka(std::string(PorukaNeMoguSpremiti) + "\r\n" + put + ": " + RazlogNeuspjeha(r) + ".");
        return;
    }
    FZadnjaMapa = MapaDatoteke(put);
    sbStatus = "Izvještaj: " + put;
    alati.OtvoriDokument(put);
}
