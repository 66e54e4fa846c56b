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

// Collects the messages of a run instead of showing them.
class TSabranePoruke : public TAlati {
public:
    std::vector<std::string> Poruke;
    TDatum Datum;
    void Poruka(const std::string& Tekst) override { Poruke.push_back(Tekst); }
    bool Pitanje(const std::string&) override { return false; }
    void Cekanje(bool) override {}
    void OtvoriDokument(const std::string&) override {}
    std::string MapaPrograma() override { return {}; }
    std::string PrivremenaMapa() override { return {}; }
    TDatum Danas() override { return Datum; }
};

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
const std::vector<int> SirineSadrzaja = {550, 2100, 1200, 1388, 1700, 1700, 1000};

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

    const std::vector<int>& w = SirineSadrzaja;
    R.RedTablice({T("Br."), T("Pozicija"), T("Element"), T("Odabrana armatura"), T("Savijanje"), T("Posmik"),
                  T("Nosivost η")},
                 w, true, false, false);
    for (size_t i = 0; i < Stavke.size(); ++i) {
        const TStavkaProjekta& s = Stavke[i];
        const TTekst broj = D(std::to_string(i + 1) + ".");
        const TTekst element = s.Element.empty() ? T("{--}") : D(s.Element);
        if (!s.UIzvjestaju) {
            // The reason spans the columns of the layout and the verdicts.
            const int ostatak = w[3] + w[4] + w[5] + w[6];
            R.RedTablice({broj, D(s.Naslov), element, T("Bez poglavlja: ") + D(JedanRed(s.Razlog))},
                         {w[0], w[1], w[2], ostatak},
                         false, true, false);
            continue;
        }
        const TIzvUlaz& U = s.Podaci;
        const TNosivost& N = U.Nosivost;
        TTekst eta = T("{--}");
        if (N.Izracunata && N.ImaEta) {
            eta = D(Broj2(N.Eta));
            if (!N.Zadovoljava)
                eta = Podebljano(std::move(eta));
        }
        R.RedTablice({broj, D(s.Naslov), element, D(OpisOpcije(U.Odabrana, U.Element)), Ocjena(U.SavijanjeOk),
                      Ocjena(U.Posmik.Ispravno), eta},
                     w, false, true, false);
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
    TSabranePoruke poruke;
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
