// Speed of the calculation: the bending design per case, the whole run of
// one position, the display step after choosing a layout, the sketch as a
// metafile, the report, and all of it together as the report button does.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include <filesystem>

#include "app/project.h"
#include "app/project_report.h"
#include "app/toolkit.h"
#include "app/window.h"
#include "design/bending.h"
#include "design/capacity.h"
#include "design/number_format.h"
#include "engine/combinations.h"
#include "report/pdf.h"
#include "report/report.h"
#include "engine/run.h"
#include "text/design_text.h"

namespace {

class TAlatiMjerenja : public TAlati {
public:
    void Poruka(const std::string&) override {}
    bool Pitanje(const std::string&) override { return true; }
    void Cekanje(bool) override {}
    void OtvoriDokument(const std::string&) override {}
    std::string MapaPrograma() override { return "./"; }
    std::string PrivremenaMapa() override { return "./"; }
    TDatum Danas() override { return {15, 12, 2026}; }
};

// The cases of the bending design for C30/37, B500, b = 30, h = 50, d1 = 5:
// A tension with small eccentricity, B no moment, C failure by the steel,
// D failure by the concrete, E doubly reinforced.
struct TSlucajSavijanja {
    const char* ime;
    double MEd, NEd;
};
constexpr TSlucajSavijanja Slucajevi[] = {{"A", 20, 200}, {"B", 0, 0}, {"C", 50, 0}, {"D", 150, 0}, {"E", 400, 0}};

void BM_ProracunSavijanja(benchmark::State& s)
{
    PostaviDecimalniZnak(',');
    const TSlucajSavijanja& c = Slucajevi[s.range(0)];
    s.SetLabel(c.ime);
    TRezultat R;
    TLinije memo;
    for (auto _ : s) {
        ProracunSavijanja(R, 500, 30, 30, 50, 5, c.MEd, c.NEd, 1.0, HrnEn1992Na());
        memo = MemoSavijanja(R, HrnEn1992Na(), ',');
        benchmark::DoNotOptimize(R.As1);
    }
}
BENCHMARK(BM_ProracunSavijanja)->DenseRange(0, 4);

// The resistance of the provided bars: N range, MRd+ and MRd- at NEd by
// bisection, and the diagram; a beam of case D with NEd = -100 kN and a
// singly reinforced layout, a slab with a compression layout near NRd,min.
void BM_Nosivost(benchmark::State& s)
{
    const bool ploca = s.range(0) == 1;
    s.SetLabel(ploca ? "ploca" : "greda");
    TRezultat R;
    if (ploca)
        ProracunSavijanja(R, 500, 30, 100, 25, 3, 60, -4000, 1.0, HrnEn1992Na());
    else
        ProracunSavijanja(R, 500, 30, 30, 50, 5, 150, -100, 1.0, HrnEn1992Na());
    const double As1 = ploca ? 5.65 : 1.1 * R.As1;
    const double As2 = ploca ? 5.65 : 0;
    TNosivost Nos;
    for (auto _ : s) {
        ProracunNosivosti(Nos, R, As1, As2);
        benchmark::DoNotOptimize(Nos.MRd);
    }
}
BENCHMARK(BM_Nosivost)->Arg(0)->Arg(1);

// The core's run of one position from its numbers: bending, layouts,
// compression layout, shear and detailing checks, without the window.
void BM_ProracunJezgra(benchmark::State& s)
{
    PostaviDecimalniZnak(',');
    const bool ploca = s.range(0) == 1;
    s.SetLabel(ploca ? "ploca" : "greda");
    TUlazProracuna u;
    u.Element = ploca ? VrstaPlocaMrezaSipke : VrstaGreda;
    u.fck = 30;
    u.h = ploca ? 25 : 50;
    u.d1 = ploca ? 3 : 5;
    u.MEd = ploca ? 60 : 150;
    u.NEd = ploca ? 0 : -100;
    u.VEd = ploca ? 60 : 200;
    for (auto _ : s) {
        TIshodProracuna I = Proracun(u);
        benchmark::DoNotOptimize(I.IzvUlaz.SavijanjeOk);
    }
}
BENCHMARK(BM_ProracunJezgra)->Arg(0)->Arg(1);

// A window with the inputs of a beam (case D) or a slab with mesh and bars.
// g++ 12 warns falsely that the assignments of short literals to the field
// texts copy overlapping memory (-Wrestrict, inlined std::string::assign).
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wrestrict"
#endif
void Unesi(TProzor& p, bool ploca)
{
    p.cbElement.Indeks = ploca ? 3 : 0;
    p.ElementPromjena();
    p.cbBeton.Indeks = 4;  // C30/37
    p.edH.Tekst = ploca ? "25" : "50";
    p.edD1.Tekst = ploca ? "3" : "5";
    p.edMEd.Tekst = ploca ? "60" : "150";
    p.edNEd.Tekst = ploca ? "0" : "-100";
    p.edVEd.Tekst = ploca ? "60" : "200";
    p.UlazPromjena();
}
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

// "Proračun": reading, bending, layouts, shear, checks and the display.
// A window after "Proračun" with the inputs of Unesi: a beam, or a slab
// for the argument 1, named so in the benchmark's label. The decimal
// separator is set before, as at start-up.
struct TIzracunataPozicija {
    TAlatiMjerenja alati;
    TProzor p{alati};

    explicit TIzracunataPozicija(benchmark::State& s)
    {
        Unesi(p, s.range(0) == 1);
        s.SetLabel(s.range(0) == 1 ? "ploca" : "greda");
        p.btnProracunClick();
    }
};

void BM_Proracun(benchmark::State& s)
{
    PostaviDecimalniZnak(',');
    TAlatiMjerenja alati;
    TProzor p(alati);
    Unesi(p, s.range(0) == 1);
    s.SetLabel(s.range(0) == 1 ? "ploca" : "greda");
    for (auto _ : s) {
        p.btnProracunClick();
        benchmark::DoNotOptimize(p.FValjano);
    }
}
BENCHMARK(BM_Proracun)->Arg(0)->Arg(1);

// Choosing another layout in the list: the display step alone.
void BM_OdabirArmature(benchmark::State& s)
{
    PostaviDecimalniZnak(',');
    TAlatiMjerenja alati;
    TProzor p(alati);
    Unesi(p, false);
    p.btnProracunClick();
    const int n = static_cast<int>(p.cbArmatura.Stavke.size());
    int i = 0;
    for (auto _ : s) {
        p.cbArmatura.Indeks = i++ % n;
        p.ArmaturaPromjena();
        benchmark::DoNotOptimize(p.lblKontrola.Tekst.data());
    }
}
BENCHMARK(BM_OdabirArmature);

void BM_SkicaWmf(benchmark::State& s)
{
    PostaviDecimalniZnak(',');
    TIzracunataPozicija poz(s);
    TProzor& p = poz.p;
    for (auto _ : s) {
        std::string w = p.SkicaWmf();
        benchmark::DoNotOptimize(w.data());
    }
}
BENCHMARK(BM_SkicaWmf)->Arg(0)->Arg(1);

void BM_Izvjestaj(benchmark::State& s)
{
    PostaviDecimalniZnak(',');
    TIzracunataPozicija poz(s);
    TProzor& p = poz.p;
    p.FIzvUlaz.Skica = p.SkicaWmf();
    for (auto _ : s) {
        std::string rtf = NapisiIzvjestaj(p.FIzvUlaz, 15, 12, 2026);
        benchmark::DoNotOptimize(rtf.data());
    }
}
BENCHMARK(BM_Izvjestaj)->Arg(0)->Arg(1);

// One position from its typed inputs to the report with its sketch: a fresh
// window, "Proračun", then what the report button does before saving.
void BM_PozicijaDoIzvjestaja(benchmark::State& s)
{
    PostaviDecimalniZnak(',');
    s.SetLabel(s.range(0) == 1 ? "ploca" : "greda");
    for (auto _ : s) {
        TAlatiMjerenja alati;
        TProzor p(alati);
        Unesi(p, s.range(0) == 1);
        p.btnProracunClick();
        std::string rtf = p.PripremiIzvjestaj();
        benchmark::DoNotOptimize(rtf.data());
    }
}
BENCHMARK(BM_PozicijaDoIzvjestaja)->Arg(0)->Arg(1);

// N load combinations of the beam: moments from 50 to 300 kNm with axial
// forces from tension to compression and shear forces from 20 to 220 kN, so
// that the governing ones differ and some need compression reinforcement.
std::vector<TKombinacija> Kombinacije(int n)
{
    std::vector<TKombinacija> k;
    for (int i = 0; i < n; ++i) {
        const double t = n > 1 ? static_cast<double>(i) / (n - 1) : 0.5;
        k.push_back({"", 50 + 250 * t, 200 - 600 * t, 20 + 200 * (1 - t)});
    }
    return k;
}

// The core's run over N combinations: the bending design of each, the
// layouts of the governing one, every combination's shear and checks.
void BM_ProracunKombinacija(benchmark::State& s)
{
    PostaviDecimalniZnak(',');
    TUlazProracuna u;
    u.fck = 30;
    const std::vector<TKombinacija> k = Kombinacije(static_cast<int>(s.range(0)));
    for (auto _ : s) {
        TIshodKombinacija I = ProracunKombinacija(u, k);
        benchmark::DoNotOptimize(I.Ishod.IzvUlaz.SavijanjeOk);
    }
}
BENCHMARK(BM_ProracunKombinacija)->Arg(1)->Arg(2)->Arg(10)->Arg(50);

// The window with N combinations from "Proračun" to the report with its
// sketch and the tables of every combination; the second argument adds
// chapter 9 with every combination's resistance.
void BM_KombinacijeDoIzvjestaja(benchmark::State& s)
{
    PostaviDecimalniZnak(',');
    TAlatiMjerenja alati;
    TProzor p(alati);
    Unesi(p, false);
    p.chkNosivost = s.range(1) == 1;
    const std::vector<TKombinacija> k = Kombinacije(static_cast<int>(s.range(0)));
    p.edMEd.Tekst = FormatBroj(2, k[0].MEd);
    p.edNEd.Tekst = FormatBroj(2, k[0].NEd);
    p.edVEd.Tekst = FormatBroj(2, k[0].VEd);
    for (size_t i = 1; i < k.size(); ++i)
        p.tblKombinacije.push_back({"", FormatBroj(2, k[i].MEd), FormatBroj(2, k[i].NEd), FormatBroj(2, k[i].VEd)});
    p.KombinacijaPromjena();
    for (auto _ : s) {
        p.btnProracunClick();
        std::string rtf = p.PripremiIzvjestaj();
        benchmark::DoNotOptimize(rtf.data());
    }
}
BENCHMARK(BM_KombinacijeDoIzvjestaja)->Args({1, 0})->Args({50, 0})->Args({50, 1});

// The PDF report of one position from its result bundle: layout, pages, the
// sketch as vector graphics, embedded font subsets.
void BM_IzvjestajPdf(benchmark::State& s)
{
    PostaviDecimalniZnak(',');
    TIzracunataPozicija poz(s);
    TProzor& p = poz.p;
    p.PodaciSkice(p.FIzvUlaz.SkicaPodaci);
    for (auto _ : s) {
        std::string pdf = NapisiIzvjestajPdf(p.FIzvUlaz, 15, 12, 2026);
        benchmark::DoNotOptimize(pdf.data());
    }
}
BENCHMARK(BM_IzvjestajPdf)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// A batch of 100 positions from their typed inputs to their PDF reports
// (moments 100 to 199 kNm, beams and slabs in turn).
void BM_SkupnoPdf100(benchmark::State& s)
{
    PostaviDecimalniZnak(',');
    for (auto _ : s) {
        for (int i = 0; i < 100; ++i) {
            TAlatiMjerenja alati;
            TProzor p(alati);
            Unesi(p, i % 2 == 1);
            p.edMEd.Tekst = std::to_string(100 + i);
            p.UlazPromjena();
            p.btnProracunClick();
            std::string pdf = p.PripremiIzvjestajPdf();
            benchmark::DoNotOptimize(pdf.data());
        }
    }
}
BENCHMARK(BM_SkupnoPdf100)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

namespace {

// A project of N positions: beams with 1 to 3 combinations, every fourth
// a slab.
TProjekt ProjektZaMjerenje(int N)
{
    TProjekt P;
    for (int i = 0; i < N; ++i) {
        TPozicija p = PocetnaPozicija();
        p.Naslov = "Pozicija " + std::to_string(i + 1);
        if (i % 4 == 3) {
            p.Element = "Ploča - šipke";
            p.B = "100";
            p.H = "20";
            p.Kombinacije = {{"", std::to_string(20 + i % 30), "0", "30"}};
        } else {
            p.Kombinacije = {{"", std::to_string(80 + i % 150), "0", std::to_string(50 + i % 90)}};
            for (int k = 1; k < 1 + i % 3; ++k)
                p.Kombinacije.push_back({"K" + std::to_string(k + 1), std::to_string(60 + k * 10), "-20", "70"});
        }
        P.Pozicije.push_back(std::move(p));
    }
    return P;
}

// A project of 1,000 positions (beams and slabs, 1 to 3 combinations):
// opened, every position recalculated in the window logic, saved again.
void BM_Projekt1000(benchmark::State& s)
{
    PostaviDecimalniZnak(',');
    const TProjekt P = ProjektZaMjerenje(1000);
    const std::filesystem::path put = std::filesystem::temp_directory_path() / "kvadrelon-bench-projekt.kvadrelon";
    std::string poruka;
    SpremiProjekt(put.string(), P, poruka);
    TAlatiMjerenja alati;
    for (auto _ : s) {
        TProjekt Q;
        if (!OtvoriProjekt(put.string(), Q, poruka))
            s.SkipWithError(poruka.c_str());
        TProzor W(alati);
        for (TPozicija& p : Q.Pozicije) {
            W.PostaviPoziciju(p);
            W.Proracunaj();
            p = W.Pozicija();
        }
        SpremiProjekt(put.string(), Q, poruka);
    }
    std::filesystem::remove(put);
}
BENCHMARK(BM_Projekt1000)->Unit(benchmark::kMillisecond);

// The project report of 100 positions (beams with 1 to 3 combinations,
// slabs): every position run as the window runs it, the contents page and
// each position's chapters on pages of their own; RTF (0) and PDF (1).
void BM_IzvjestajProjekta100(benchmark::State& s)
{
    PostaviDecimalniZnak(',');
    const TProjekt P = ProjektZaMjerenje(100);
    TAlatiMjerenja alati;
    size_t bajtova = 0;
    for (auto _ : s) {
        const TIzvjestajProjekta I = IzvjestajProjekta(P, "zgrada.kvadrelon", alati, s.range(0) == 1);
        bajtova = I.Dokument.size();
        benchmark::DoNotOptimize(I.Dokument.data());
    }
    s.counters["bajtova"] = static_cast<double>(bajtova);
}
BENCHMARK(BM_IzvjestajProjekta100)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
