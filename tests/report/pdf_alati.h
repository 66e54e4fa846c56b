// Reading a PDF back with poppler's command-line tools, and the plain words
// of an RTF report, for the tests of the PDF report.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

namespace pdfalati {

namespace fs = std::filesystem;

// A fresh folder of this test under the build's output folder.
inline fs::path Mapa(const std::string& ime)
{
    const fs::path p = fs::path(KV_TEST_OUT_DIR) / (ime + "-" + std::to_string(::getpid()));
    fs::remove_all(p);
    fs::create_directories(p);
    return p;
}

inline void Pisi(const fs::path& p, const std::string& s)
{
    std::ofstream f(p, std::ios::binary);
    f << s;
}

inline std::string Citaj(const fs::path& p)
{
    std::ifstream f(p, std::ios::binary);
    std::ostringstream ss;
    ss << f.rdbuf();
    return ss.str();
}

inline bool ImaAlat(const std::string& ime)
{
    return std::system(("command -v " + ime + " >/dev/null 2>&1").c_str()) == 0;
}

// Standard output of a shell command; the exit status in Status.
inline std::string Izvrsi(const std::string& Naredba, int* Status = nullptr)
{
    std::string r;
    FILE* f = ::popen(Naredba.c_str(), "r");
    if (!f)
        return r;
    std::array<char, 4096> b;
    size_t n;
    while ((n = std::fread(b.data(), 1, b.size(), f)) > 0)
        r.append(b.data(), n);
    const int s = ::pclose(f);
    if (Status)
        *Status = WIFEXITED(s) ? WEXITSTATUS(s) : -1;
    return r;
}

inline std::string Navodnici(const fs::path& p) { return "'" + p.string() + "'"; }

#define KV_TREBA_POPPLER()                                                   \
    do {                                                                     \
        if (!pdfalati::ImaAlat("pdftotext"))                                 \
            GTEST_SKIP() << "poppler-utils (pdftotext) is not installed";    \
    } while (0)

// Characters that separate the words compared: blanks, and the punctuation
// after which a line may wrap or that stands between a formula's parts.
inline bool Razdvaja(char32_t c)
{
    switch (c) {
    case ' ': case '\t': case '\r': case '\n': case '\f': case 0xA0:
    case '/': case '(': case ')': case '[': case ']': case ';': case ':': case '=':
        return true;
    default:
        return false;
    }
}

inline char32_t CitajZnak(const std::string& s, size_t& i)
{
    const auto c = static_cast<unsigned char>(s[i]);
    int n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    char32_t cp = n == 1 ? c : n == 2 ? (c & 0x1F) : n == 3 ? (c & 0x0F) : (c & 0x07);
    for (int k = 1; k < n && i + k < s.size(); ++k)
        cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    i += n;
    return cp;
}

// The words of a UTF-8 text, counted.
inline std::map<std::string, int> Rijeci(const std::string& s)
{
    std::map<std::string, int> r;
    std::string w;
    for (size_t i = 0; i < s.size();) {
        const size_t a = i;
        const char32_t c = CitajZnak(s, i);
        if (Razdvaja(c)) {
            if (!w.empty())
                ++r[w];
            w.clear();
        } else {
            w.append(s, a, i - a);
        }
    }
    if (!w.empty())
        ++r[w];
    return r;
}

// A minus B, word by word; a word of B missing from A is reported.
inline void Oduzmi(std::map<std::string, int>& A, const std::map<std::string, int>& B, int Puta = 1)
{
    for (const auto& [w, n] : B) {
        A[w] -= n * Puta;
        if (A[w] == 0)
            A.erase(w);
    }
}

// Pages of `pdftotext -layout`, one string each.
inline std::vector<std::string> StraniceTeksta(const fs::path& pdf)
{
    const std::string t = Izvrsi("pdftotext -layout -enc UTF-8 " + Navodnici(pdf) + " -");
    std::vector<std::string> r;
    std::string s;
    for (char c : t) {
        if (c == '\f') {
            r.push_back(s);
            s.clear();
        } else {
            s += c;
        }
    }
    if (!s.empty() && s.find_first_not_of(" \n") != std::string::npos)
        r.push_back(s);
    return r;
}

// Lines of a text that hold more than blanks.
inline std::vector<std::string> NepraznaLinije(const std::string& s)
{
    std::vector<std::string> r;
    std::istringstream in(s);
    std::string l;
    while (std::getline(in, l))
        if (l.find_first_not_of(" \t") != std::string::npos)
            r.push_back(l);
    return r;
}

// Share of pixels darker than light grey in a page rendered at 20 dpi.
inline double UdioTamnih(const fs::path& pdf, int Stranica, const fs::path& Mapa)
{
    const fs::path prefiks = Mapa / ("str" + std::to_string(Stranica));
    Izvrsi("pdftoppm -r 20 -gray -f " + std::to_string(Stranica) + " -l " + std::to_string(Stranica) +
           " -singlefile " + Navodnici(pdf) + " " + Navodnici(prefiks));
    const std::string pgm = Citaj(prefiks.string() + ".pgm");
    std::istringstream in(pgm);
    std::string magija;
    int w = 0, h = 0, max = 0;
    in >> magija >> w >> h >> max;
    in.get();
    if (magija != "P5" || w <= 0 || h <= 0)
        return -1;
    const size_t pocetak = static_cast<size_t>(in.tellg());
    size_t tamnih = 0;
    for (size_t i = pocetak; i < pgm.size(); ++i)
        if (static_cast<unsigned char>(pgm[i]) < 200)
            ++tamnih;
    return static_cast<double>(tamnih) / (static_cast<double>(w) * h);
}

}  // namespace pdfalati
