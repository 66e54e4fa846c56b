/*
 * Prepares Pango contexts for point-unit, unhinted layout, turns a TTekst's runs into Pango
 * markup, and recovers plain text from markup. UPangoOznake walks the runs, tracking a bold depth
 * that spans runs and per-run toggles. It hands each character, with its current format, to a
 * TPisac, which opens a new span only when the format changes. Zatvori must be called at the end
 * to close the last span.
 */
#include "report/pango_text.h"

#include <cairo.h>
#include <pango/pangocairo.h>

#include "design/markup.h"

void PripremiPangoKontekst(PangoContext* Kontekst)
{
    cairo_font_options_t* o = cairo_font_options_create();
    cairo_font_options_set_hint_style(o, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(o, CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(Kontekst, o);
    cairo_font_options_destroy(o);
    // At 72 units an inch, a point size in a font description equals that many device units.
    pango_cairo_context_set_resolution(Kontekst, 72.0);
    // Unrounded glyph positions keep measured widths independent of whole-unit rounding.
    pango_context_set_round_glyph_positions(Kontekst, FALSE);
}

namespace {

// Writes the text of one run as flat spans: each stretch of one format is
// one span, so spans never overlap whatever order the toggles come in.
class TPisac {
public:
    explicit TPisac(std::string& Izlaz) : out(Izlaz) {}

    // When both Sub and Sup are set, only the subscript attributes are written.
    void Stanje(bool Bold, bool Sub, bool Sup)
    {
        if (otvoren && Bold == bold && Sub == sub && Sup == sup)
            return;
        Zatvori();
        bold = Bold;
        sub = Sub;
        sup = Sup;
        out += "<span";
        if (bold)
            out += " weight=\"bold\"";
        if (sub)
            out += " baseline_shift=\"subscript\" font_scale=\"subscript\"";
        else if (sup)
            out += " baseline_shift=\"superscript\" font_scale=\"superscript\"";
        out += '>';
        otvoren = true;
    }

    void Znak(char32_t cp)
    {
        switch (cp) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        default:
            // Control characters, DEL and the C1 range become a blank so the markup stays valid; a
            // tab (0x09) prints as a space.
            if (cp < 0x20 || cp == 0x7F || (cp >= 0x80 && cp < 0xA0))
                out += ' ';
            else
                DodajUtf8(out, cp);
        }
    }

    void Zatvori()
    {
        if (otvoren)
            out += "</span>";
        otvoren = false;
    }

private:
    std::string& out;
    bool otvoren = false;
    bool bold = false, sub = false, sup = false;
};

}  // namespace

std::string UPangoOznake(const TTekst& T)
{
    std::string r;
    TPisac p(r);
    // An unmatched PodebljanoDo at depth zero is ignored, so the depth never goes negative.
    int podebljano = 0;
    for (const TDioTeksta& d : T.Dijelovi) {
        if (d.Vrsta == TDioTeksta::TVrsta::PodebljanoOd) {
            ++podebljano;
            continue;
        }
        if (d.Vrsta == TDioTeksta::TVrsta::PodebljanoDo) {
            if (podebljano > 0)
                --podebljano;
            continue;
        }
        const bool oznake = d.Vrsta == TDioTeksta::TVrsta::Oznake;
        // A page reference the writer has not resolved.
        const std::string_view s = d.Vrsta == TDioTeksta::TVrsta::StranicaSidra ? std::string_view("?") : d.S;
        // The toggles of a run start off in each run, as in the RTF.
        bool sub = false, sup = false, bold = false;
        size_t i = 0;
        while (i < s.size()) {
            const char c = s[i];
            // Tokens are tried in MarkupTokeni order and the first match wins; an unmatched brace
            // falls through as an ordinary character.
            if (c == '{') {
                bool nadjen = false;
                for (const auto& t : MarkupTokeni) {
                    if (s.substr(i, t.token.size()) == t.token) {
                        p.Stanje(podebljano > 0 || bold, sub, sup);
                        p.Znak(t.znak);
                        i += t.token.size();
                        nadjen = true;
                        break;
                    }
                }
                if (nadjen)
                    continue;
            }
            // Only marked-up runs treat these as toggles, which print nothing; other runs print
            // them literally.
            if (oznake && c == '_') {
                sub = !sub;
            } else if (oznake && c == '^') {
                sup = !sup;
            } else if (oznake && c == '*') {
                bold = !bold;
            } else {
                p.Stanje(podebljano > 0 || bold, sub, sup);
                // CitajUtf8 moves i past the character, so the shared ++i is skipped.
                p.Znak(CitajUtf8(s, i));
                continue;
            }
            ++i;
        }
    }
    // With no characters written, no span was opened and r stays empty.
    p.Zatvori();
    return r;
}

std::string UObicanTekstPanga(const std::string& Oznake)
{
    char* tekst = nullptr;
    // An accelerator marker of 0 treats no character as a mnemonic; markup that fails to parse
    // yields an empty string.
    if (!pango_parse_markup(Oznake.c_str(), static_cast<int>(Oznake.size()), 0, nullptr, &tekst, nullptr, nullptr))
        return {};
    std::string r(tekst);
    g_free(tekst);
    return r;
}
