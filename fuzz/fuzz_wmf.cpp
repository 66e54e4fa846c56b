// The metafile writer fed random drawing operations: whatever it is asked
// to draw, the bytes it hands back are one well-formed metafile (header,
// records chaining to the end record, sizes, object table).
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <string>
#include <vector>

#include "drawing/surface.h"
#include "drawing/wmf.h"
#include "drawing/wmf_citac.h"
#include "provjera.h"

namespace {

// Mostly coordinates of the design space, sometimes any int at all.
int Koordinata(FuzzedDataProvider& f)
{
    if (f.ConsumeBool())
        return f.ConsumeIntegral<int>();
    return f.ConsumeIntegralInRange<int>(-2000, 4000);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size)
{
    FuzzedDataProvider f(data, size);
    const int sirina = f.ConsumeBool() ? SirinaSkice : f.ConsumeIntegral<int>();
    const int visina = f.ConsumeBool() ? VisinaSkice : f.ConsumeIntegral<int>();
    TWmfCrtac c(sirina, visina);
    TCrtac& crtac = c;

    while (f.remaining_bytes() > 0) {
        switch (f.ConsumeIntegralInRange<int>(0, 9)) {
        case 0: {
            const auto boja = f.ConsumeIntegral<TBoja>();
            const int debljina = f.ConsumeBool() ? f.ConsumeIntegralInRange<int>(0, 8) : f.ConsumeIntegral<int>();
            crtac.Olovka(boja, debljina, f.ConsumeBool());
            break;
        }
        case 1: crtac.BezOlovke(); break;
        case 2: crtac.Ispuna(f.ConsumeIntegral<TBoja>()); break;
        case 3: crtac.BezIspune(); break;
        case 4: {
            const int x1 = Koordinata(f), y1 = Koordinata(f), x2 = Koordinata(f), y2 = Koordinata(f);
            crtac.Linija(x1, y1, x2, y2);
            break;
        }
        case 5: {
            std::vector<TTocka> t(f.ConsumeIntegralInRange<size_t>(0, 40));
            for (auto& p : t) {
                p.x = Koordinata(f);
                p.y = Koordinata(f);
            }
            crtac.Poligon(t);
            break;
        }
        case 6: {
            const int l = Koordinata(f), g = Koordinata(f), d = Koordinata(f), o = Koordinata(f);
            crtac.Elipsa(l, g, d, o);
            break;
        }
        case 7: {
            const int l = Koordinata(f), g = Koordinata(f), d = Koordinata(f), o = Koordinata(f);
            crtac.Pravokutnik(l, g, d, o);
            break;
        }
        case 8: {
            const int x = Koordinata(f), y = Koordinata(f);
            const int velicina = f.ConsumeBool() ? f.ConsumeIntegralInRange<int>(1, 60) : f.ConsumeIntegral<int>();
            const auto boja = f.ConsumeIntegral<TBoja>();
            const int poravnanje = f.ConsumeIntegralInRange<int>(-1, 3);
            const bool podebljano = f.ConsumeBool();
            const std::string s = f.ConsumeRandomLengthString(200);
            if (f.ConsumeBool()) {
                crtac.Natpis(x, y, s, velicina, boja, poravnanje, f.ConsumeBool(), podebljano);
            } else {
                CrtajTekst(crtac, x, y, s, velicina, boja, poravnanje, podebljano);
            }
            break;
        }
        default: {
            // The finished metafile does not change with further drawing.
            const std::string prvi = c.DajWmf();
            crtac.Linija(0, 0, 10, 10);
            fuzz::Provjeri(c.DajWmf() == prvi, "metafile changed after it was finished");
            break;
        }
        }
    }
    const std::string wmf = c.DajWmf();
    const wmfcitac::Metafile m = wmfcitac::Citaj(wmf);
    fuzz::Provjeri(m.Greska.empty(), "metafile not well formed", m.Greska);
    return 0;
}
