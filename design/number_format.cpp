#include "design/number_format.h"

#include <atomic>
#include <charconv>
#include <cmath>

namespace {

std::atomic<char> g_znak{'.'};

// X rounded to `dec` decimals as a digit string with the separator;
// optional trailing zero of the single decimal dropped for "0.#". The
// rounding works on the shortest decimal form of X (its scientific
// digits), half away from zero, in fixed buffers.
std::string Formatiraj(double X, int dec, bool bezNuleNaKraju, char znak)
{
    if (std::isnan(X))
        return "NaN";
    if (std::isinf(X))
        return X < 0 ? "-INF" : "INF";

    const bool negativan = std::signbit(X);
    char sci[64];
    const auto res = std::to_chars(sci, sci + sizeof sci, std::fabs(X), std::chars_format::scientific);
    // sci is "d.ddde[+-]xx" or "de[+-]xx": the digits, then the exponent.
    const char* e = sci;
    while (*e != 'e')
        ++e;
    char cifre[400];
    int n = 0;
    for (const char* p = sci; p < e; ++p)
        if (*p != '.')
            cifre[n++] = *p;
    int eksponent = 0;
    std::from_chars(e + (e[1] == '+' ? 2 : 1), res.ptr, eksponent);
    int tocka = eksponent + 1;  // digits before the decimal point

    if (tocka <= 0) {
        // Leading zeros: 0.000ddd.
        const int nule = 1 - tocka;
        for (int i = n - 1; i >= 0; --i)
            cifre[i + nule] = cifre[i];
        for (int i = 0; i < nule; ++i)
            cifre[i] = '0';
        n += nule;
        tocka = 1;
    }
    while (n < tocka + dec + 1)
        cifre[n++] = '0';

    // Keep tocka + dec digits, rounded half up on the next one.
    char zadrzi[402];
    int z = tocka + dec;
    for (int i = 0; i < z; ++i)
        zadrzi[i + 1] = cifre[i];
    zadrzi[0] = '0';  // room for a carry
    if (cifre[z] >= '5') {
        int i = z;
        for (; i >= 1 && zadrzi[i] == '9'; --i)
            zadrzi[i] = '0';
        ++zadrzi[i];
        if (i == 0)
            ++tocka;
        else
            zadrzi[0] = 0;
    } else {
        zadrzi[0] = 0;
    }
    // The kept digits start at zadrzi[0] after a carry, else at zadrzi[1].
    const char* d = zadrzi[0] ? zadrzi : zadrzi + 1;
    int cijelih = tocka;
    int decimala = dec;
    while (cijelih > 1 && *d == '0') {
        ++d;
        --cijelih;
    }
    if (bezNuleNaKraju)
        while (decimala > 0 && d[cijelih + decimala - 1] == '0')
            --decimala;

    bool nula = cijelih == 1 && d[0] == '0';
    for (int i = 0; i < decimala && nula; ++i)
        nula = d[cijelih + i] == '0';
    std::string out;
    out.reserve(static_cast<size_t>(cijelih + decimala + 2));
    if (negativan && !nula)
        out += '-';
    out.append(d, static_cast<size_t>(cijelih));
    if (decimala > 0) {
        out += znak;
        out.append(d + cijelih, static_cast<size_t>(decimala));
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
std::string BrojKratko(double X) { return BrojKratko(X, DecimalniZnak()); }
