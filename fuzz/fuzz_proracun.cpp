// The whole calculation run from arbitrary input texts, as the window does
// it: the fields are typed, "Proračun" is pressed, a layout is chosen, the
// sketch is recorded as a metafile and the report is written. Nothing may
// crash, the window's guards must be released, a result must hold only
// finite numbers, and the report and the metafile must be well formed.
//
// Input: the first line holds control characters (element kind, concrete
// class, steel class, decimal separator, layout), each further line the
// text of one field in the window's order: title, alfa_cc, b, h, d1, MEd,
// NEd, VEd, stirrup inclination, share of As1. Missing lines keep the
// start-up texts.
#include <cstdint>
#include <string>
#include <vector>

#include "app/toolkit.h"
#include "app/window.h"
#include "design/number_format.h"
#include "drawing/wmf_citac.h"
#include "provjera.h"

namespace {

class TAlatiFuzz : public TAlati {
public:
    int Cekanja = 0;
    std::vector<std::string> Poruke;
    void Poruka(const std::string& Tekst) override { Poruke.push_back(Tekst); }
    bool Pitanje(const std::string&) override { return true; }
    void Cekanje(bool Ukljuceno) override { Cekanja += Ukljuceno ? 1 : -1; }
    void OtvoriDokument(const std::string&) override {}
    std::string MapaPrograma() override { return "/nonexistent/"; }
    std::string PrivremenaMapa() override { return "/nonexistent/"; }
    TDatum Danas() override { return {15, 12, 2026}; }
};

int Ostatak(int a, int n) { return ((a % n) + n) % n; }

void Konacno(double v, const char* ime)
{
    fuzz::Provjeri(std::isfinite(v), "a result holds a number that is not finite", ime);
}

void ProvjeriTekst(const std::string& s, const char* gdje)
{
    fuzz::Provjeri(!fuzz::ImaNebroj(s), gdje, s);
}

void ProvjeriWmf(const std::string& w)
{
    const wmfcitac::Metafile m = wmfcitac::Citaj(w);
    fuzz::Provjeri(m.Greska.empty(), "sketch metafile not well formed", m.Greska);
}

void ProvjeriRezultat(const TProzor& p)
{
    const TRezultat& R = p.Ishod().Rezultat;
#define KV_KONACNO(polje) Konacno(R.polje, "TRezultat." #polje)
    KV_KONACNO(fcd); KV_KONACNO(fyd); KV_KONACNO(fctm); KV_KONACNO(b); KV_KONACNO(h); KV_KONACNO(d1);
    KV_KONACNO(d); KV_KONACNO(MEd); KV_KONACNO(NEd); KV_KONACNO(MEds); KV_KONACNO(miEd); KV_KONACNO(miLim);
    KV_KONACNO(MRdLim); KV_KONACNO(ksi); KV_KONACNO(zeta); KV_KONACNO(epsS1); KV_KONACNO(epsC); KV_KONACNO(x);
    KV_KONACNO(z); KV_KONACNO(epsS2); KV_KONACNO(sigS2); KV_KONACNO(As1); KV_KONACNO(As2); KV_KONACNO(As1Min);
    KV_KONACNO(AsMax); KV_KONACNO(As1Mer);
#undef KV_KONACNO
    const TPosmik& P = p.Paket().Posmik;
#define KV_KONACNO(polje) Konacno(P.polje, "TPosmik." #polje)
    KV_KONACNO(VEd); KV_KONACNO(k); KV_KONACNO(roL); KV_KONACNO(sigCp); KV_KONACNO(VRdc); KV_KONACNO(cotTheta);
    KV_KONACNO(VRdMax); KV_KONACNO(AswS); KV_KONACNO(AswSMin); KV_KONACNO(AswSPotr); KV_KONACNO(sMax);
    KV_KONACNO(sSpone); KV_KONACNO(AswSProv);
#undef KV_KONACNO
    for (const auto& o : p.Ishod().Opcije)
        Konacno(o.As, "TArmOpcija.As");
    for (const auto& l : p.memRez)
        ProvjeriTekst(l, "memo line with a number that is not finite");
    for (const auto& l : p.cbArmatura.Stavke)
        ProvjeriTekst(l, "layout item with a number that is not finite");
    for (const TOznaka* l : {&p.lblAs1, &p.lblAs2, &p.lblSpone, &p.lblKontrola, &p.lblPosmik})
        ProvjeriTekst(l->Tekst, "label with a number that is not finite");
    ProvjeriTekst(p.sbStatus, "status line with a number that is not finite");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size)
{
    const std::string ulaz(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> redovi;
    for (size_t pos = 0;;) {
        const size_t kraj = ulaz.find('\n', pos);
        redovi.push_back(ulaz.substr(pos, kraj == std::string::npos ? std::string::npos : kraj - pos));
        if (kraj == std::string::npos)
            break;
        pos = kraj + 1;
    }
    std::string kontrola = redovi[0];
    kontrola.resize(5, '\0');

    PostaviDecimalniZnak(kontrola[3] == ',' ? ',' : '.');
    TAlatiFuzz alati;
    TProzor p(alati);

    const int element = Ostatak(kontrola[0] - '0', 5);
    p.cbElement.Indeks = element == 4 ? -1 : element;
    p.ElementPromjena();
    const int beton = Ostatak(kontrola[1] - 'a', 15);
    p.cbBeton.Indeks = beton == 14 ? -1 : beton;
    const int celik = Ostatak(kontrola[2] - 'a', 4);
    p.cbCelik.Indeks = celik == 3 ? -1 : celik;
    TUnos* polja[] = {&p.edNaslov, &p.edAlfaCC, &p.edB,   &p.edH,     &p.edD1,
                      &p.edMEd,    &p.edNEd,    &p.edVEd, &p.edAlfaS, &p.edPct};
    // The title is printed as typed: keep the words that a number which is
    // not finite would print out of it, so that they stand out when they do.
    if (redovi.size() > 1)
        for (std::string& t = redovi[1]; fuzz::ImaNebroj(t);)
            for (char& c : t)
                if (c == 'a' || c == 'F')
                    c = '_';
    for (size_t i = 0; i < std::size(polja) && i + 1 < redovi.size(); ++i) {
        polja[i]->Tekst = redovi[i + 1];
        p.UlazPromjena();
    }

    // The preview of the typed geometry.
    ProvjeriWmf(p.SkicaWmf());

    p.btnProracunClick();
    fuzz::Provjeri(!p.FAzuriranje, "update guard left set");
    fuzz::Provjeri(alati.Cekanja == 0, "wait cursor left on");
    if (!p.FValjano) {
        fuzz::Provjeri(!alati.Poruke.empty(), "a failed run showed no message");
        return 0;
    }
    fuzz::Provjeri(p.RezultatAktualan(), "result not current after a run");
    fuzz::Provjeri(p.cbArmatura.Stavke.size() == p.Ishod().Opcije.size(), "option list and options differ");
    ProvjeriRezultat(p);

    if (!p.cbArmatura.Stavke.empty()) {
        p.cbArmatura.Indeks = static_cast<unsigned char>(kontrola[4]) % static_cast<int>(p.cbArmatura.Stavke.size());
        p.ArmaturaPromjena();
        ProvjeriRezultat(p);
    }
    if (p.Paket().ImaOdabranu) {
        const std::string rtf = p.PripremiIzvjestaj();
        fuzz::Provjeri(rtf.rfind("{\\rtf1", 0) == 0, "report does not start as RTF");
        fuzz::ProvjeriRtf(rtf, true);
        ProvjeriTekst(rtf, "report with a number that is not finite");
        ProvjeriWmf(p.FIzvjestaj.Skica);
    } else {
        ProvjeriWmf(p.SkicaWmf());
    }

    // Another kind chosen after the run: the sketch falls back to the preview.
    p.cbElement.Indeks = (p.cbElement.Indeks + 1) % 4;
    p.ElementPromjena();
    ProvjeriWmf(p.SkicaWmf());
    return 0;
}
