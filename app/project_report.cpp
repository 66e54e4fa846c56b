#include "app/project_report.h"

#include <stdexcept>

#include "app/window.h"
#include "design/number_format.h"
#include "reinforcement/options.h"
#include "report/document.h"
#include "report/report.h"
#include "report/rtf_document.h"
#if KV_PDF
#include "report/pdf.h"
#endif

namespace {

TTekst T(std::string_view s) { return Oznaceno(s); }
TTekst D(std::string_view s) { return Doslovno(s); }

// A verdict word, bold when the check fails.
TTekst Ocjena(bool Zadovoljava)
{
    TTekst t = D(TProzor::Ocjena(Zadovoljava));
    return Zadovoljava ? t : Podebljano(std::move(t));
}

// A message box's text on one line: its line breaks as blanks.
std::string JedanRed(std::string s)
{
    for (size_t k; (k = s.find("\r\n")) != std::string::npos;)
        s.replace(k, 2, " ");
    for (char& c : s)
        if (c == '\n' || c == '\r')
            c = ' ';
    return s;
}

// Columns of the contents table, twips (together the text width).
const std::vector<int> SirineSadrzaja = {650, 2000, 1200, 1388, 1700, 1700, 1000};

void Sadrzaj(TDokument& R, const std::vector<TStavkaProjekta>& Stavke, const std::string& Naziv)
{
    size_t uIzvjestaju = 0;
    for (const TStavkaProjekta& s : Stavke)
        uIzvjestaju += s.UIzvjestaju ? 1 : 0;
    R.Odlomak(Podebljano(T("IZVJE{SH}TAJ PROJEKTA")), 30, BojaIzvjestaja::Tekst, 0, 0, 40);
    R.Odlomak(T("Projekt: ") + Podebljano(D(Naziv)), 24, BojaIzvjestaja::Tekst, 0, 0, 40);
    R.Odlomak(T("Pozicija: ") + D(std::to_string(Stavke.size())) + T("  {.}  s prora{ch}unom u izvje{sh}taju: ") +
                  D(std::to_string(uIzvjestaju)) + T("  {.}  bez odabrane armature: ") +
                  D(std::to_string(Stavke.size() - uIzvjestaju)),
              19, BojaIzvjestaja::Sivo, 0, 0, 60);
    R.Odlomak(Podebljano(T("SADR{ZH}AJ")), 23, BojaIzvjestaja::Naslov, 0, 240, 100);

    // One row per position, the header row repeated on every page of the
    // table; a position without chapters says so here and why under the table.
    TTablica t;
    t.Sirine = SirineSadrzaja;
    t.Zaglavlje = {T("Br."),       T("Pozicija"), T("Element"),   T("Odabrana armatura"),
                   T("Savijanje"), T("Posmik"),   T("Nosivost η")};
    t.PrviStupac = true;
    t.Centrirano = false;
    std::vector<size_t> bez;
    for (size_t i = 0; i < Stavke.size(); ++i) {
        const TStavkaProjekta& s = Stavke[i];
        const TTekst broj = D(std::to_string(i + 1) + ".");
        const TTekst element = s.Element.empty() ? T("{--}") : D(s.Element);
        if (!s.UIzvjestaju) {
            bez.push_back(i);
            t.Redovi.push_back({broj, D(s.Naslov), element, Podebljano(T("bez poglavlja")), T("{--}"), T("{--}"),
                                T("{--}")});
            continue;
        }
        const TIzvUlaz& U = s.Podaci;
        const TNosivost& N = U.Nosivost;
        TTekst eta = T("{--}");
        if (N.Izracunata && N.ImaEta) {
            eta = D(BrojIskoristenosti(N.Eta));
            if (!N.Zadovoljava)
                eta = Podebljano(std::move(eta));
        }
        t.Redovi.push_back({broj, D(s.Naslov), element, D(OpisOpcije(U.Odabrana, U.Element)), Ocjena(U.SavijanjeOk),
                            Ocjena(U.Posmik.Ispravno), eta});
    }
    R.Tablica(t);
    if (!bez.empty()) {
        R.Odlomak(Podebljano(T("Pozicije bez poglavlja")), 21, BojaIzvjestaja::Tekst, 0, 160, 40);
        for (size_t i : bez)
            R.Odlomak(D(std::to_string(i + 1) + ". " + Stavke[i].Naslov + ": " + JedanRed(Stavke[i].Razlog)), 20,
                      BojaIzvjestaja::Tekst, 200, 20, 20);
    }
    R.Odlomak(T("Svaka pozicija s odabranom armaturom po{ch}inje na novoj stranici, redom kojim je u projektu. "
                "Nosivost: η = M_Ed_/M_Rd_^+^(N_Ed_) odabrane armature; znak {--} zna{ch}i da nije izra{ch}unata."),
              19, BojaIzvjestaja::Sivo, 0, 120, 0);
}

}  // namespace

std::vector<TStavkaProjekta> PozicijeIzvjestaja(const TProjekt& P, bool Nosivost)
{
    std::vector<TStavkaProjekta> stavke;
    stavke.reserve(P.Pozicije.size());
    TTihiAlati poruke;
    TProzor W(poruke);
    for (const TPozicija& p : P.Pozicije) {
        poruke.Poruke.clear();
        W.PostaviPoziciju(p);
        W.chkNosivost = W.chkNosivost || Nosivost;
        TStavkaProjekta s;
        s.Naslov = p.Naslov;
        s.Element = p.Element;
        s.Proracunata = W.Proracunaj();
        if (!s.Proracunata) {
            s.Razlog = poruke.Poruke.empty() ? std::string(TProzor::PorukaNijeOdabrana) : poruke.Poruke.back();
        } else if (!W.FIzvUlaz.ImaOdabranu) {
            s.Razlog = !W.FIshod.PorukaBezArmature.empty() ? W.FIshod.PorukaBezArmature
                                                           : std::string(TProzor::PorukaNijeOdabrana);
        } else {
            s.UIzvjestaju = true;
            s.Podaci = W.PripremiPodatkeIzvjestaja();
        }
        stavke.push_back(std::move(s));
    }
    return stavke;
}

void SastaviIzvjestajProjekta(TDokument& R, const std::vector<TStavkaProjekta>& Stavke, const std::string& Naziv,
                              const TDatum& Datum)
{
    R.Okvir(Naziv, NaslovIzvjestajaProjekta, Datum.Dan, Datum.Mjesec, Datum.Godina);
    Sadrzaj(R, Stavke, Naziv);
    for (const TStavkaProjekta& s : Stavke) {
        if (!s.UIzvjestaju)
            continue;
        R.Odjeljak(s.Podaci.Naslov, NaslovDokumentaIzvjestaja(s.Podaci));
        SastaviPoglavljaIzvjestaja(R, s.Podaci);
    }
    R.Kraj();
}

TIzvjestajProjekta IzvjestajProjekta(const TProjekt& P, const std::string& Naziv, TAlati& Alati, bool Pdf,
                                     bool Nosivost)
{
    TCekanje c(Alati);
    TIzvjestajProjekta I;
    I.Stavke = PozicijeIzvjestaja(P, Nosivost);
    const TDatum d = Alati.Danas();
    if (Pdf) {
#if KV_PDF
        TPdfDokument R;
        SastaviIzvjestajProjekta(R, I.Stavke, Naziv, d);
        I.Dokument = R.Pdf();
#else
        throw std::runtime_error(TProzor::PorukaBezPdfa);
#endif
    } else {
        TRtfDokument R;
        SastaviIzvjestajProjekta(R, I.Stavke, Naziv, d);
        I.Dokument = std::move(R.Tekst());
    }
    return I;
}
