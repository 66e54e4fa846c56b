#include "app/window.h"

#include "app/export.h"
#include "app/input.h"
#include "design/markup.h"
#include "design/materials.h"
#include "design/number_format.h"
#include "drawing/sketch.h"
#include "drawing/wmf.h"
#include "report/report.h"
#include "report/run.h"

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
        edB.Tekst = FormatBroj(0, SirinaPojasaPloce);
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

bool TProzor::CitajUlaz(TUlazProracuna& U)
{
    // In the window's order; the first bad input stops the reading.
    U = TUlazProracuna{};
    U.Element = OdabranaVrsta();
    try {
        U.fyk = CitajKlasu(cbCelik.Tekst(), "klasu celika");
        U.fck = CitajKlasu(cbBeton.Tekst(), "klasu betona");
        if (U.Element != VrstaGreda)
            edB.Tekst = FormatBroj(0, SirinaPojasaPloce);
        U.b = CitajBroj(edB.Tekst, "sirinu b");
        U.h = CitajBroj(edH.Tekst, "visinu h");
        U.d1 = CitajBroj(edD1.Tekst, "d1");
        U.MEd = CitajBroj(edMEd.Tekst, "moment MEd");
        U.NEd = CitajBroj(edNEd.Tekst, "uzduznu silu NEd");
        U.VEd = CitajBroj(edVEd.Tekst, "poprecnu silu VEd");
        U.alfaCC = CitajBroj(edAlfaCC.Tekst, "alfa_cc");
        U.NagibSpona = CitajBroj(edAlfaS.Tekst, "nagib spona");
        U.UdioAs1 = CitajBroj(edPct.Tekst, "udio uzduzne armature za ro_l");
    } catch (const TGreskaUnosa& e) {
        alati.Poruka(e.what());
        return false;
    }
    U.Naslov = edNaslov.Tekst;
    return true;
}

bool TProzor::Proracunaj()
{
    // The previous result is no longer valid, whatever happens below.
    FValjano = false;
    FElement = OdabranaVrsta();

    TUlazProracuna ulaz;
    if (!CitajUlaz(ulaz))
        return false;
    TIshodProracuna ishod = Proracun(ulaz);
    if (!ishod.Valjano()) {
        alati.Poruka(ishod.Greska);
        return false;
    }
    FIshod = std::move(ishod);
    PopuniArmature();
    if (!FIshod.PorukaBezArmature.empty())
        alati.Poruka(FIshod.PorukaBezArmature);

    FPotpis = PotpisUlaza();
    FValjano = true;
    PrikaziRezultate();
    return true;
}

void TProzor::PopuniArmature()
{
    // Filled while the change handlers keep still.
    TZastavica z(FAzuriranje);
    const bool ploca = FElement != VrstaGreda;
    cbArmatura.Stavke.clear();
    cbArmatura.Indeks = -1;
    for (const auto& o : FIshod.Opcije) {
        std::string t = UObicanTekst(OpisOpcije(o, FElement)) + "   (" + Broj2(o.As) + JedinicaPovrsine(FElement) + ")";
        if (!o.Zadovoljava)
            t += ploca ? "  - razmak > s,max" : "  - ne stane u 1 red";
        cbArmatura.Stavke.push_back(std::move(t));
    }
    cbArmatura.Indeks = FIshod.Preporucena;
}

void TProzor::PrikaziRezultate()
{
    if (!FValjano)
        return;
    const bool ploca = FElement != VrstaGreda;
    const std::string jed = JedinicaPovrsine(FElement);

    // The bundle for the chosen layout and the title as typed now.
    if (FIshod.Odabrana != cbArmatura.Indeks || FIshod.Ulaz.Naslov != edNaslov.Tekst) {
        FIshod.Ulaz.Naslov = edNaslov.Tekst;
        OdaberiArmaturu(FIshod, cbArmatura.Indeks);
    }
    FIzvUlaz = FIshod.IzvUlaz;
    memRez = FIshod.Memo;

    // Labels.
    const TRezultat& R = FIzvUlaz.Rezultat;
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

    // Status line and sketch.
    sbStatus = UObicanTekst(FIzvUlaz.Napomene.empty() ? R.Opis : FIzvUlaz.Napomene);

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
        const TIzvUlaz& U = FIzvUlaz;
        const TRezultat& R = U.Rezultat;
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
        b = SirinaPojasaPloce;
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
        mapa = OsigurajMapu(mapa) ? PutUtf8(PutIzUtf8(mapa) / "") : alati.MapaDokumenata();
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
