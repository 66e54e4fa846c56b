#include "design/number_format.h"

#include <atomic>
#include <charconv>
#include <cmath>

namespace {

std::atomic<char> g_znak{'.'};

// X rounded to `dec` decimals as a digit string with the separator;
// optional trailing zero of the single decimal dropped for "0.#".
std::string Formatiraj(double X, int dec, bool bezNuleNaKraju, char znak)
{
    if (std::isnan(X))
        return "NaN";
    if (std::isinf(X))
        return X < 0 ? "-INF" : "INF";

    const bool negativan = std::signbit(X);
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(X), std::chars_format::scientific);
    std::string sci(buf, res.ptr);
    // sci is "d.ddde[+-]xx" or "de[+-]xx"
    const size_t epos = sci.find('e');
    std::string cifre;
    for (size_t i = 0; i < epos; ++i)
        if (sci[i] != '.')
            cifre += sci[i];
    const int eksponent = std::stoi(sci.substr(epos + 1));
    int tocka = eksponent + 1;  // digits before the decimal point

    if (tocka <= 0) {
        cifre.insert(0, static_cast<size_t>(1 - tocka), '0');
        tocka = 1;
    }
    if (static_cast<int>(cifre.size()) < tocka + dec + 1)
        cifre.append(static_cast<size_t>(tocka + dec + 1 - static_cast<int>(cifre.size())), '0');

    std::string zadrzi = cifre.substr(0, static_cast<size_t>(tocka + dec));
    if (cifre[static_cast<size_t>(tocka + dec)] >= '5') {
        int i = static_cast<int>(zadrzi.size()) - 1;
        for (; i >= 0; --i) {
            if (zadrzi[static_cast<size_t>(i)] == '9') {
                zadrzi[static_cast<size_t>(i)] = '0';
            } else {
                ++zadrzi[static_cast<size_t>(i)];
                break;
            }
        }
        if (i < 0) {
            zadrzi.insert(0, 1, '1');
            ++tocka;
        }
    }

    std::string cijeli = zadrzi.substr(0, static_cast<size_t>(tocka));
    std::string decimale = zadrzi.substr(static_cast<size_t>(tocka));
    const size_t prva = cijeli.find_first_not_of('0');
    cijeli = prva == std::string::npos ? "0" : cijeli.substr(prva);
    if (bezNuleNaKraju) {
        while (!decimale.empty() && decimale.back() == '0')
            decimale.pop_back();
    }

    const bool nula = cijeli == "0" && decimale.find_first_not_of('0') == std::string::npos;
    std::string out;
    if (negativan && !nula)
        out += '-';
    out += cijeli;
    if (!decimale.empty()) {
        out += znak;
        out += decimale;
    }
    return out;
}

}  // namespace

void PostaviDecimalniZnak(char znak) { g_znak.store(znak); }
char DecimalniZnak() { return g_znak.load(); }

std::string FormatBroj(int Decimala, double X, char Znak)
{
    const int dec = (Decimala >= 0 && Decimala <= 3) ? Decimala : 4;
    return Formatiraj(X, dec, false, Znak);
}

std::string FormatBroj(int Decimala, double X) { return FormatBroj(Decimala, X, DecimalniZnak()); }

std::string BrojKratko(double X, char Znak) { return Formatiraj(X, 1, true, Znak); }

std::string Broj1(double X) { return FormatBroj(1, X); }
std::string Broj2(double X) { return FormatBroj(2, X); }
std::string Broj3(double X) { return FormatBroj(3, X); }
std::string Broj1(double X, char Znak) { return FormatBroj(1, X, Znak); }
std::string Broj2(double X, char Znak) { return FormatBroj(2, X, Znak); }
std::string Broj3(double X, char Znak) { return FormatBroj(3, X, Znak); }
std::string BrojKratko(double X) { return BrojKratko(X, DecimalniZnak()); }
