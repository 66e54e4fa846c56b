#include "app/window.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "app/export.h"
#include "app/input.h"
#include "design/markup.h"
#include "design/materials.h"
#include "design/number_format.h"
#include "drawing/mn_diagram.h"
#include "drawing/parts.h"
#include "drawing/sketch.h"
#include "drawing/wmf.h"
#include "text/design_text.h"
#if KV_PDF
#include "report/pdf.h"
#endif
#include "report/report.h"
#include "report/rtf_document.h"
#include "engine/run.h"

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
        return Upisano;
    return Stavke[static_cast<size_t>(Indeks)];
}

namespace {

// The item of the list that reads Tekst; -1 when none does.
int IndeksStavke(const TPadajuci& Lista, const std::string& Tekst)
{
    for (size_t i = 0; i < Lista.Stavke.size(); ++i)
        if (Lista.Stavke[i] == Tekst)
            return static_cast<int>(i);
    return -1;
}

}  // namespace

TProzor::TProzor(TAlati& Alati) : alati(Alati)
{
    FormCreate();
}

void TProzor::FormCreate()
{
    {
        TZastavica z(FAzuriranje);
        cbElement.Stavke = {"Greda", "Ploča - šipke", "Ploča - mreže", "Ploča - mreža + šipke"};
        cbBeton.Stavke = {"C12/15", "C16/20", "C20/25", "C25/30", "C30/37", "C35/45", "C40/50",
                          "C45/55", "C50/60", "C55/67", "C60/75", "C70/85", "C80/95", "C90/105"};
        cbCelik.Stavke = {"B500A", "B500B", "B500C"};
        cbArmatura.Stavke.clear();
        cbArmatura.Indeks = -1;
        UpisiTekstove(PocetnaPozicija());
        for (TOznaka* l : {&lblAs1, &lblAs2, &lblSpone, &lblKontrola, &lblPosmik, &lblMRd, &lblNosivost}) {
            l->Tekst.clear();
            l->Napomena.clear();
        }
        lblKontrola.Boja = BojaZelena;
        lblPosmik.Boja = BojaZelena;
        lblNosivost.Boja = BojaZelena;
        chkNosivost = false;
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
        return static_cast<VrstaElementa>(cbElement.Indeks);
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

std::string TProzor::NaslovProzora() const
{
    const std::string naslov = Obrezi(edNaslov.Tekst);
    return naslov.empty() ? NaslovPrograma : naslov + " - " + NaslovPrograma;
}

std::string TProzor::PotpisUlaza() const
{
    std::string p = cbBeton.Tekst() + "|" + cbCelik.Tekst() + "|" + edAlfaCC.Tekst + "|" + edB.Tekst + "|" +
                    edH.Tekst + "|" + edD1.Tekst + "|" + edMEd.Tekst + "|" + edNEd.Tekst + "|" + edVEd.Tekst + "|" +
                    edAlfaS.Tekst + "|" + edPct.Tekst + "|" + std::to_string(cbElement.Indeks);
    // The combinations' texts, each with its length so that no text can
    // stand for another.
    const auto dodaj = [&p](const std::string& t) { p.append("|").append(std::to_string(t.size())).append(":").append(t); };
    dodaj(NazivPrve);
    for (const TRedKombinacije& r : tblKombinacije)
        for (const std::string* t : {&r.Naziv, &r.MEd, &r.NEd, &r.VEd})
            dodaj(*t);
    return p;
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
        lblNosivost.Boja = BojaSiva;
    }
    alati.OsvjeziSkicu();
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
    TUnos* polje = nullptr;
    auto citaj = [&polje](TUnos& u, const char* opis) {
        polje = &u;
        const double v = CitajBroj(u.Tekst, opis);
        u.Neispravan = false;
        return v;
    };
    try {
        if (cbElement.Indeks < 0)
            throw TGreskaUnosa(cbElement.Upisano.empty() ? std::string(PorukaBezElementa)
                                                         : "Nepoznata vrsta elementa: \"" + cbElement.Upisano + "\"");
        // Only an item of the list is a class: a text read from a project
        // that none of them has is named, never read for its digits.
        const auto klasa = [](const TPadajuci& Lista, const char* Opis) {
            if (Lista.Indeks < 0)
                throw TGreskaUnosa::NeispravnaKlasa(Opis, Lista.Upisano);
            return CitajKlasu(Lista.Tekst(), Opis);
        };
        U.fyk = klasa(cbCelik, OpisCelika);
        U.fck = klasa(cbBeton, OpisBetona);
        if (U.Element != VrstaGreda)
            edB.Tekst = FormatBroj(0, SirinaPojasaPloce);
        U.b = citaj(edB, "sirinu b");
        U.h = citaj(edH, "visinu h");
        U.d1 = citaj(edD1, "d1");
        if (BrojKombinacija() == 1) {
            U.MEd = citaj(edMEd, "moment MEd");
            U.NEd = citaj(edNEd, "uzduznu silu NEd");
            U.VEd = citaj(edVEd, "poprecnu silu VEd");
        } else {
            // The first combination stands in the fields: the first of
            // them that is no number is the faulty one.
            polje = nullptr;
            for (TUnos* u : {&edMEd, &edNEd, &edVEd}) {
                double v = 0;
                if (!polje && !PokusajBroj(u->Tekst, v))
                    polje = u;
            }
            const TKombinacija k = CitajKombinaciju({NazivPrve, edMEd.Tekst, edNEd.Tekst, edVEd.Tekst}, 0);
            for (TUnos* u : {&edMEd, &edNEd, &edVEd})
                u->Neispravan = false;
            U.MEd = k.MEd;
            U.NEd = k.NEd;
            U.VEd = k.VEd;
        }
        U.alfaCC = citaj(edAlfaCC, "alfa_cc");
        U.NagibSpona = citaj(edAlfaS, "nagib spona");
        U.UdioAs1 = citaj(edPct, "udio uzduzne armature za ro_l");
    } catch (const TGreskaUnosa& e) {
        // The field that could not be read is marked.
        if (polje) {
            polje->Neispravan = true;
            FNeispravno = polje;
        }
        alati.Poruka(e.what());
        return false;
    }
    U.Naslov = edNaslov.Tekst;
    return true;
}

bool TProzor::CitajKombinacije(const TUlazProracuna& U, std::vector<TKombinacija>& K)
{
    K.clear();
    K.push_back({NazivKombinacije(NazivPrve, 0), U.MEd, U.NEd, U.VEd});
    try {
        for (size_t i = 0; i < tblKombinacije.size(); ++i)
            K.push_back(CitajKombinaciju(tblKombinacije[i], static_cast<int>(i) + 1));
    } catch (const TGreskaUnosa& e) {
        alati.Poruka(e.what());
        return false;
    }
    return true;
}

bool TProzor::Proracunaj()
{
    // The previous result is no longer valid, whatever happens below.
    FValjano = false;
    FElement = OdabranaVrsta();

    FNeispravno = nullptr;
    TUlazProracuna ulaz;
    if (!CitajUlaz(ulaz))
        return false;
    std::vector<TKombinacija> kombinacije;
    if (!CitajKombinacije(ulaz, kombinacije))
        return false;
    TIshodKombinacija ishod = ProracunKombinacija(ulaz, kombinacije);
    if (!ishod.Valjano()) {
        FNeispravno = PoljeIzvanPodrucja(ulaz);
        if (FNeispravno)
            FNeispravno->Neispravan = true;
        alati.Poruka(ishod.Greska);
        return false;
    }
    FIshod = std::move(ishod.Ishod);
    FKombinacije = std::move(ishod);
    FSkicaKombinacija = -1;
    PopuniArmature();
    // The layout picked in a position just shown, while the list has it.
    if (FOdabirPozicije) {
        const int i = *FOdabirPozicije;
        if (i < static_cast<int>(FIshod.Opcije.size())) {
            cbArmatura.Indeks = i;
            FIzbor = FIshod.Opcije[static_cast<size_t>(i)];
            FIzborVrsta = FElement;
            FImaIzbor = true;
        } else if (FIshod.Preporucena >= 0) {
            // A pick the list no longer has (the texts edited by hand in
            // the file): said by its number, never passed over in silence.
            ZamjenaIzbora = "Odabrane armature s rednim brojem " + std::to_string(i) + " nema (ima ih " +
                            std::to_string(FIshod.Opcije.size()) + ") - odabrana je preporučena " +
                            UObicanTekst(OpisOpcije(FIshod.Opcije[static_cast<size_t>(FIshod.Preporucena)],
                                                    FElement)) +
                            ".";
        }
        FOdabirPozicije.reset();
    }
    if (!FIshod.PorukaBezArmature.empty())
        alati.Poruka(FIshod.PorukaBezArmature);

    FPotpis = PotpisUlaza();
    FValjano = true;
    PrikaziRezultate();
    if (!ZamjenaIzbora.empty())
        sbStatus = ZamjenaIzbora + (sbStatus.empty() ? "" : "  " + sbStatus);
    return true;
}

TUnos* TProzor::PoljeIzvanPodrucja(const TUlazProracuna& Ulaz)
{
    // The first field, in the window's reading order, whose value alone
    // (the others at their start-up values) the run refuses.
    const TUlazProracuna pocetni;
    const std::pair<TUnos*, double TUlazProracuna::*> polja[] = {
        {&edB, &TUlazProracuna::b},         {&edH, &TUlazProracuna::h},
        {&edD1, &TUlazProracuna::d1},       {&edMEd, &TUlazProracuna::MEd},
        {&edNEd, &TUlazProracuna::NEd},     {&edVEd, &TUlazProracuna::VEd},
        {&edAlfaCC, &TUlazProracuna::alfaCC}, {&edAlfaS, &TUlazProracuna::NagibSpona},
        {&edPct, &TUlazProracuna::UdioAs1}};
    for (const auto& [unos, vrijednost] : polja) {
        TUlazProracuna samo = pocetni;
        samo.Element = Ulaz.Element;
        samo.*vrijednost = Ulaz.*vrijednost;
        if (!Proracun(samo).Valjano())
            return unos;
    }
    return nullptr;
}

namespace {

// The same item of the bar and mesh catalogues.
bool IstaOpcija(const TArmOpcija& a, const TArmOpcija& b)
{
    return a.n == b.n && a.fi == b.fi && a.s == b.s && a.Naziv == b.Naziv && a.ImaDodatak == b.ImaDodatak &&
           a.DodatakMreza == b.DodatakMreza && a.fiDod == b.fiDod && a.sDod == b.sDod && a.NazivDod == b.NazivDod;
}

}  // namespace

TPozicija TProzor::Pozicija() const
{
    TPozicija P;
    P.Naslov = edNaslov.Tekst;
    P.Element = cbElement.Tekst();
    P.Beton = cbBeton.Tekst();
    P.Celik = cbCelik.Tekst();
    P.AlfaCC = edAlfaCC.Tekst;
    P.B = edB.Tekst;
    P.H = edH.Tekst;
    P.D1 = edD1.Tekst;
    P.NagibSpona = edAlfaS.Tekst;
    P.UdioAs1 = edPct.Tekst;
    P.Kombinacije.push_back({NazivPrve, edMEd.Tekst, edNEd.Tekst, edVEd.Tekst});
    P.Kombinacije.insert(P.Kombinacije.end(), tblKombinacije.begin(), tblKombinacije.end());
    if (FOdabirPozicije)
        P.Armatura = FOdabirPozicije;
    else if (FImaIzbor && cbArmatura.Indeks >= 0)
        P.Armatura = cbArmatura.Indeks;
    P.Izvjestaj = FOpcijeIzvjestaja;
    P.Izvjestaj.Nosivost = chkNosivost;
    return P;
}

void TProzor::UpisiTekstove(const TPozicija& P)
{
    edNaslov.Tekst = P.Naslov;
    for (const auto& [lista, tekst] :
         {std::pair{&cbElement, &P.Element}, std::pair{&cbBeton, &P.Beton}, std::pair{&cbCelik, &P.Celik}}) {
        lista->Indeks = IndeksStavke(*lista, *tekst);
        lista->Upisano = lista->Indeks < 0 ? *tekst : std::string();
    }
    edAlfaCC.Tekst = P.AlfaCC;
    edB.Tekst = P.B;
    edH.Tekst = P.H;
    edD1.Tekst = P.D1;
    edAlfaS.Tekst = P.NagibSpona;
    edPct.Tekst = P.UdioAs1;
    const TRedKombinacije prva = P.Kombinacije.empty() ? TRedKombinacije{"", "", "", ""} : P.Kombinacije.front();
    NazivPrve = prva.Naziv;
    edMEd.Tekst = prva.MEd;
    edNEd.Tekst = prva.NEd;
    edVEd.Tekst = prva.VEd;
    tblKombinacije.assign(P.Kombinacije.size() > 1 ? P.Kombinacije.begin() + 1 : P.Kombinacije.end(),
                          P.Kombinacije.end());
}

void TProzor::PostaviPoziciju(const TPozicija& P)
{
    {
        TZastavica z(FAzuriranje);
        FValjano = false;
        FPotpis.clear();
        FIshod = TIshodProracuna{};
        FKombinacije = TIshodKombinacija{};
        FIzvUlaz = TIzvUlaz{};
        FImaIzbor = false;
        FPitanjeZamjene.clear();
        ZamjenaIzbora.clear();
        FNeispravno = nullptr;
        for (TUnos* u : {&edNaslov, &edAlfaCC, &edB, &edH, &edD1, &edMEd, &edNEd, &edVEd, &edAlfaS, &edPct})
            u->Neispravan = false;
        // The width is set as typed once the fields are a beam's again.
        cbElement.Indeks = 0;
    }
    ElementPromjena();
    {
        TZastavica z(FAzuriranje);
        FSirinaGrede.clear();
        UpisiTekstove(P);
        tblKombinacijeIndeks = -1;
        FSkicaKombinacija = -1;
        cbArmatura.Stavke.clear();
        cbArmatura.Indeks = -1;
        FOdabirPozicije = P.Armatura;
        FOpcijeIzvjestaja = P.Izvjestaj;
        chkNosivost = P.Izvjestaj.Nosivost;
        for (TOznaka* l : {&lblAs1, &lblAs2, &lblSpone, &lblKontrola, &lblPosmik})
            l->Tekst.clear();
        lblKontrola.Boja = BojaZelena;
        lblPosmik.Boja = BojaZelena;
        memRez.clear();
        sbStatus.clear();
    }
    ElementPromjena();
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

    // The user's layout stays while the new list holds it and it is
    // acceptable; otherwise the recommendation takes over, and the status
    // line and the report say so.
    ZamjenaIzbora.clear();
    if (!FImaIzbor || FIshod.Opcije.empty() || FIshod.Preporucena < 0)
        return;
    if (FIzborVrsta == FElement)
        for (size_t k = 0; k < FIshod.Opcije.size(); ++k)
            if (FIshod.Opcije[k].Zadovoljava && IstaOpcija(FIshod.Opcije[k], FIzbor)) {
                cbArmatura.Indeks = static_cast<int>(k);
                return;
            }
    const std::string bila = UObicanTekst(OpisOpcije(FIzbor, FIzborVrsta));
    const std::string nova =
        UObicanTekst(OpisOpcije(FIshod.Opcije[static_cast<size_t>(FIshod.Preporucena)], FElement));
    ZamjenaIzbora = "Odabrana armatura " + bila + " više ne zadovoljava - odabrana je preporučena " + nova + ".";
    FPitanjeZamjene =
        "Odabrana armatura " + bila + " više ne zadovoljava - izvještaj s preporučenom " + nova + "?";
    FImaIzbor = false;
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
        OdaberiArmaturuSvima(cbArmatura.Indeks);
    }
    FIzvUlaz = FIshod.IzvUlaz;
    // The memo, closed by the notes of the checks.
    memRez = FIshod.Memo;
    if (!FIzvUlaz.Napomene.empty())
        memRez.push_back("NAPOMENE: " + UObicanTekst(FIzvUlaz.Napomene));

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
    const TNosivost& Nos = FIzvUlaz.Nosivost;
    const std::string jM = ploca ? " kNm/m" : " kNm";
    lblMRd.Tekst = "MRd(NEd) = " + (Nos.ImaMRd ? Broj2(Nos.MRd) + jM : std::string("—"));
    if (Nos.ImaMRd)
        lblMRd.Tekst += "   η = " + (Nos.ImaEta ? BrojIskoristenosti(Nos.Eta) : std::string("—"));
    lblNosivost.Tekst = Nos.Zadovoljava ? "Nosivost: ZADOVOLJAVA" : "Nosivost: NE ZADOVOLJAVA";
    lblNosivost.Boja = Nos.Zadovoljava ? BojaZelena : BojaCrvena;

    // The governing combinations named, when there are several.
    if (FKombinacije.ViseKombinacija()) {
        const auto mjerodavna = [this](int i) {
            return "   (mjerodavna: " + FKombinacije.Kombinacije[static_cast<size_t>(i)].Kombinacija.Naziv + ")";
        };
        lblAs1.Tekst += mjerodavna(FKombinacije.MjerodavnaSavijanje);
        if (FKombinacije.MjerodavnaTlacna >= 0)
            lblAs2.Tekst += mjerodavna(FKombinacije.MjerodavnaTlacna);
        lblPosmik.Tekst += mjerodavna(FKombinacije.MjerodavnaPosmik);
        if (FKombinacije.MjerodavnaNosivost >= 0)
            lblMRd.Tekst += mjerodavna(FKombinacije.MjerodavnaNosivost);
    }

    // Status line; each verdict shows the warnings that concern it: the
    // shear design's for the shear, all others for the bending.
    sbStatus = UObicanTekst(FIzvUlaz.Napomene.empty() ? OpisSlucaja(R, DecimalniZnak()) : FIzvUlaz.Napomene);
    std::string savijanje = FIzvUlaz.Napomene;
    const std::string napomenePosmika = NapomenePosmika(P);
    if (!napomenePosmika.empty()) {
        const size_t i = savijanje.find(napomenePosmika);
        if (i != std::string::npos)
            savijanje.erase(i, napomenePosmika.size());
    }
    std::string sazeto;
    for (char c : Obrezi(savijanje))
        if (!(c == ' ' && !sazeto.empty() && sazeto.back() == ' '))
            sazeto += c;
    lblKontrola.Napomena = UObicanTekst(sazeto);
    lblPosmik.Napomena = UObicanTekst(napomenePosmika);

    // Sketch.

    alati.OsvjeziSkicu();
}

void TProzor::OdaberiArmaturuSvima(int Indeks)
{
    FKombinacije.Ishod = std::move(FIshod);
    OdaberiArmaturuKombinacija(FKombinacije, Indeks);
    FIshod = std::move(FKombinacije.Ishod);
}

std::string TProzor::NoviNaziv() const
{
    for (int n = 2;; ++n) {
        const std::string ime = std::string("K").append(std::to_string(n));
        bool zauzeto = NazivKombinacije(NazivPrve, 0) == ime;
        for (size_t i = 0; i < tblKombinacije.size() && !zauzeto; ++i)
            zauzeto = NazivKombinacije(tblKombinacije[i].Naziv, static_cast<int>(i) + 1) == ime;
        if (!zauzeto)
            return ime;
    }
}

bool TProzor::DodajKombinaciju()
{
    if (BrojKombinacija() >= NajviseKombinacija) {
        alati.Poruka(PorukaPreviseKombinacija);
        return false;
    }
    TRedKombinacije r;
    r.Naziv = NoviNaziv();
    tblKombinacije.push_back(std::move(r));
    tblKombinacijeIndeks = static_cast<int>(tblKombinacije.size()) - 1;
    KombinacijaPromjena();
    return true;
}

bool TProzor::DupliciratiKombinaciju()
{
    if (BrojKombinacija() >= NajviseKombinacija) {
        alati.Poruka(PorukaPreviseKombinacija);
        return false;
    }
    const bool red = tblKombinacijeIndeks >= 0 && tblKombinacijeIndeks < static_cast<int>(tblKombinacije.size());
    TRedKombinacije r = red ? tblKombinacije[static_cast<size_t>(tblKombinacijeIndeks)]
                            : TRedKombinacije{NazivPrve, edMEd.Tekst, edNEd.Tekst, edVEd.Tekst};
    r.Naziv = NoviNaziv();
    const size_t mjesto = red ? static_cast<size_t>(tblKombinacijeIndeks) + 1 : tblKombinacije.size();
    tblKombinacije.insert(tblKombinacije.begin() + static_cast<std::ptrdiff_t>(mjesto), std::move(r));
    tblKombinacijeIndeks = static_cast<int>(mjesto);
    KombinacijaPromjena();
    return true;
}

bool TProzor::UkloniKombinaciju()
{
    if (tblKombinacijeIndeks < 0 || tblKombinacijeIndeks >= static_cast<int>(tblKombinacije.size()))
        return false;
    tblKombinacije.erase(tblKombinacije.begin() + tblKombinacijeIndeks);
    tblKombinacijeIndeks = std::min(tblKombinacijeIndeks, static_cast<int>(tblKombinacije.size()) - 1);
    KombinacijaPromjena();
    return true;
}

std::string TProzor::NatpisKombinacija() const
{
    return std::string("Kombinacije (").append(std::to_string(BrojKombinacija())).append(")...");
}

void TProzor::KombinacijaPromjena()
{
    FSkicaKombinacija = -1;
    UlazPromjena();
}

void TProzor::KombinacijaOdabrana(int Red)
{
    tblKombinacijeIndeks = Red >= 1 && Red <= static_cast<int>(tblKombinacije.size()) ? Red - 1 : -1;
    const int prije = FSkicaKombinacija;
    FSkicaKombinacija = Red >= 0 && Red < BrojKombinacija() ? Red : -1;
    if (FSkicaKombinacija != prije)
        alati.OsvjeziSkicu();
}

void TProzor::ArmaturaPromjena()
{
    if (FAzuriranje)
        return;
    // The user's choice, remembered for the next run.
    const int i = cbArmatura.Indeks;
    FImaIzbor = i >= 0 && i < static_cast<int>(FIshod.Opcije.size());
    if (FImaIzbor) {
        FIzbor = FIshod.Opcije[static_cast<size_t>(i)];
        FIzborVrsta = FIshod.Ulaz.Element;
    }
    FPitanjeZamjene.clear();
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
        // The strain state of the chosen combination, else of the governing one.
        const TRezultat* S = &R;
        if (FKombinacije.ViseKombinacija()) {
            const auto& K = FKombinacije.Kombinacije;
            const bool odabrana = FSkicaKombinacija >= 0 && FSkicaKombinacija < static_cast<int>(K.size());
            const int i = odabrana ? FSkicaKombinacija : FKombinacije.MjerodavnaSavijanje;
            S = &K[static_cast<size_t>(i)].Rezultat;
            P.Kombinacija = (i == FKombinacije.MjerodavnaSavijanje ? "mjerodavna: " : "kombinacija: ") +
                            K[static_cast<size_t>(i)].Kombinacija.Naziv;
        }
        P.ImaMoment = S->miEd > 0;
        P.VlakMaliEks = S->VlakMaliEks;
        P.Dvostruko = S->Dvostruko;
        P.epsC = S->epsC;
        P.epsS1 = S->epsS1;
        P.ksi = S->ksi;
        P.epsC2 = S->epsC2;
        P.n = S->n;
        P.z = S->z;
        double alfaR = 0, ka = 0;
        BlokNaprezanja(alfaR, ka, S->epsC, S->epsC2, S->n);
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

void TProzor::CrtajDijagramNa(TCrtac& Crtac) const
{
    if (!RezultatAktualan()) {
        CrtajTekst(Crtac, SirinaSkice / 2, VisinaSkice / 2, "pokrenite proracun", VelicinaTeksta::Poruka, Paleta::Siva,
                   PoravnanjeSredina, false);
        return;
    }
    CrtajDijagramMN(Crtac, FIzvUlaz.Nosivost, FElement != VrstaGreda);
}

std::string TProzor::PripremiIzvjestaj()
{
    TRtfDokument R;
    PripremiIzvjestaj(R);
    return std::move(R.Tekst());
}

const TIzvUlaz& TProzor::PripremiPodatkeIzvjestaja()
{
    PrikaziRezultate();
    // The report's sketch is the governing combination's, whichever the table shows.
    const int odabrana = std::exchange(FSkicaKombinacija, -1);
    FIzvUlaz.Skica = SkicaWmf();
    PodaciSkice(FIzvUlaz.SkicaPodaci);
    FSkicaKombinacija = odabrana;
    FIzvUlaz.NosivostUIzvjestaju = chkNosivost;
    return FIzvUlaz;
}

void TProzor::PripremiIzvjestaj(TDokument& R)
{
    PripremiPodatkeIzvjestaja();
    const TDatum d = alati.Danas();
    SastaviIzvjestaj(R, FIzvUlaz, d.Dan, d.Mjesec, d.Godina);
}

std::string TProzor::PripremiIzvjestajPdf()
{
#if KV_PDF
    TPdfDokument R;
    PripremiIzvjestaj(R);
    return R.Pdf();
#else
    throw std::runtime_error(PorukaBezPdfa);
#endif
}

bool TProzor::IzvjestajSpreman()
{
    if (!RezultatAktualan() && !Proracunaj())
        return false;
    if (!FIzvUlaz.ImaOdabranu) {
        alati.Poruka(PorukaNijeOdabrana);
        return false;
    }
    // A re-run replaced the user's layout: the report with the recommended
    // one only when the user agrees.
    if (!FPitanjeZamjene.empty()) {
        if (!alati.Pitanje(FPitanjeZamjene))
            return false;
        FPitanjeZamjene.clear();
    }
    return true;
}

std::string TProzor::IzvjestajZa(const std::string& Putanja)
{
    return JePdfPutanja(Putanja) ? PripremiIzvjestajPdf() : PripremiIzvjestaj();
}

void TProzor::btnIzvjestajClick()
{
    if (!IzvjestajSpreman())
        return;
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
    IzvjestajZapisan(spremljeno);
    alati.OtvoriDokument(spremljeno);
}

void TProzor::IzvjestajZapisan(const std::string& Putanja)
{
    sbStatus = "Izvještaj: " + Putanja;
}

void TProzor::btnSpremiKaoClick()
{
    if (!IzvjestajSpreman())
        return;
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
        r = ZapisiDatoteku(put, IzvjestajZa(put));
    }
    if (!r) {
        alati.Poruka(std::string(PorukaNeMoguSpremiti) + "\r\n" + put + ": " + RazlogNeuspjeha(r) + ".");
        return;
    }
    FZadnjaMapa = MapaDatoteke(put);
    IzvjestajZapisan(put);
    alati.OtvoriDokument(put);
}
