// Test helper: reads a standard (non-placeable) Windows metafile back into
// words and records, checks that it is well formed, and dumps it as text.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace wmfcitac {

struct Zapis {
    size_t Pocetak = 0;  // word offset of the record in the file
    std::uint32_t Velicina = 0;
    std::uint16_t Funkcija = 0;
    std::vector<std::uint16_t> Parametri;
};

inline std::vector<std::uint16_t> Rijeci(const std::string& b)
{
    std::vector<std::uint16_t> w(b.size() / 2);
    for (size_t i = 0; i < w.size(); ++i)
        w[i] = static_cast<std::uint16_t>(static_cast<unsigned char>(b[2 * i]) |
                                          (static_cast<unsigned char>(b[2 * i + 1]) << 8));
    return w;
}

inline std::string Ime(std::uint16_t f)
{
    switch (f) {
    case 0x0103: return "SETMAPMODE";
    case 0x020B: return "SETWINDOWORG";
    case 0x020C: return "SETWINDOWEXT";
    case 0x0102: return "SETBKMODE";
    case 0x02FA: return "CREATEPENINDIRECT";
    case 0x02FC: return "CREATEBRUSHINDIRECT";
    case 0x02FB: return "CREATEFONTINDIRECT";
    case 0x012D: return "SELECTOBJECT";
    case 0x01F0: return "DELETEOBJECT";
    case 0x0209: return "SETTEXTCOLOR";
    case 0x012E: return "SETTEXTALIGN";
    case 0x0521: return "TEXTOUT";
    case 0x0214: return "MOVETO";
    case 0x0213: return "LINETO";
    case 0x0324: return "POLYGON";
    case 0x0418: return "ELLIPSE";
    case 0x041B: return "RECTANGLE";
    case 0x0000: return "EOF";
    default: {
        char buf[16];
        std::snprintf(buf, sizeof buf, "0x%04X", f);
        return buf;
    }
    }
}

// Size in words of the records of fixed size; 0 for TEXTOUT and POLYGON,
// -1 for records this writer never writes.
inline int FiksnaVelicina(std::uint16_t f)
{
    switch (f) {
    case 0x0103: case 0x0102: case 0x012D: case 0x01F0: case 0x012E: return 4;
    case 0x020B: case 0x020C: case 0x0209: case 0x0214: case 0x0213: return 5;
    case 0x02FA: return 8;
    case 0x02FC: case 0x0418: case 0x041B: return 7;
    case 0x02FB: return 28;
    case 0x0000: return 3;
    case 0x0521: case 0x0324: return 0;
    default: return -1;
    }
}

struct Metafile {
    std::vector<std::uint16_t> Zaglavlje;
    std::vector<Zapis> Zapisi;
    std::string Greska;  // empty when well formed
};

// Parses and checks: header words, record sizes chaining from the header to
// the end record, total size, largest record, and the object table (every
// created object takes the lowest free slot; selects and deletes name a
// taken slot; the header's object count is the highest slot used plus one).
inline Metafile Citaj(const std::string& b)
{
    Metafile m;
    auto greska = [&m](const std::string& s) {
        if (m.Greska.empty())
            m.Greska = s;
    };
    if (b.size() % 2 != 0)
        greska("odd byte count");
    const auto w = Rijeci(b);
    if (w.size() < 12) {
        greska("shorter than header and end record");
        return m;
    }
    m.Zaglavlje.assign(w.begin(), w.begin() + 9);
    if (w[0] != 1 || w[1] != 9 || w[2] != 0x0300 || w[8] != 0)
        greska("bad fixed header words");
    const std::uint32_t ukupno = w[3] | (std::uint32_t(w[4]) << 16);
    if (ukupno != w.size())
        greska("header size " + std::to_string(ukupno) + " != " + std::to_string(w.size()) + " words");
    const std::uint32_t najveciZaglavlje = w[6] | (std::uint32_t(w[7]) << 16);

    std::uint32_t najveci = 0;
    bool kraj = false;
    size_t i = 9;
    std::vector<bool> zauzet;
    int brojObjekata = 0;
    while (i < w.size()) {
        if (kraj) {
            greska("data after end record at word " + std::to_string(i));
            break;
        }
        if (i + 3 > w.size()) {
            greska("truncated record head at word " + std::to_string(i));
            break;
        }
        Zapis z;
        z.Pocetak = i;
        z.Velicina = w[i] | (std::uint32_t(w[i + 1]) << 16);
        z.Funkcija = w[i + 2];
        if (z.Velicina < 3 || i + z.Velicina > w.size()) {
            greska("bad record size " + std::to_string(z.Velicina) + " at word " + std::to_string(i));
            break;
        }
        z.Parametri.assign(w.begin() + static_cast<long>(i) + 3,
                           w.begin() + static_cast<long>(i + z.Velicina));
        if (z.Funkcija == 0x0000) {
            kraj = true;
            if (z.Velicina != 3)
                greska("end record not 3 words");
        } else if (z.Velicina > najveci) {
            najveci = z.Velicina;
        }
        if (const int ocekivana = FiksnaVelicina(z.Funkcija); ocekivana < 0)
            greska("unknown record " + Ime(z.Funkcija));
        else if (ocekivana > 0 && static_cast<std::uint32_t>(ocekivana) != z.Velicina)
            greska(Ime(z.Funkcija) + " has size " + std::to_string(z.Velicina));
        if (z.Funkcija == 0x02FA || z.Funkcija == 0x02FB || z.Funkcija == 0x02FC) {
            size_t slot = 0;
            while (slot < zauzet.size() && zauzet[slot])
                ++slot;
            if (slot == zauzet.size())
                zauzet.push_back(false);
            zauzet[slot] = true;
            brojObjekata = std::max(brojObjekata, static_cast<int>(slot) + 1);
        } else if (z.Funkcija == 0x012D || z.Funkcija == 0x01F0) {
            const size_t slot = z.Parametri.empty() ? 9999 : z.Parametri[0];
            if (slot >= zauzet.size() || !zauzet[slot])
                greska(Ime(z.Funkcija) + " of free slot " + std::to_string(slot));
            else if (z.Funkcija == 0x01F0)
                zauzet[slot] = false;
        }
        if (z.Funkcija == 0x0521) {
            const size_t L = z.Parametri.empty() ? 0 : z.Parametri[0];
            if (z.Velicina != 6 + (L + 1) / 2)
                greska("TEXTOUT size does not fit its string");
        }
        if (z.Funkcija == 0x0324) {
            const size_t N = z.Parametri.empty() ? 0 : z.Parametri[0];
            if (z.Velicina != 4 + 2 * N)
                greska("POLYGON size does not fit its points");
        }
        i += z.Velicina;
        m.Zapisi.push_back(std::move(z));
    }
    if (!kraj)
        greska("no end record");
    if (najveci != najveciZaglavlje)
        greska("largest record " + std::to_string(najveci) + " but header says " +
               std::to_string(najveciZaglavlje));
    if (brojObjekata != w[5])
        greska("object table needs " + std::to_string(brojObjekata) + " but header says " +
               std::to_string(w[5]));
    return m;
}

inline std::string Hex4(std::uint16_t v)
{
    char buf[8];
    std::snprintf(buf, sizeof buf, "%04X", v);
    return buf;
}

// One line per record: word offset, size, name, then the parameter words
// as signed decimals (unsigned in the records that carry a colour, which
// is also shown as #RRGGBB); TEXTOUT shows its string (bytes above 0x7E as \xNN)
// and CREATEFONTINDIRECT its numbers and face name.
inline std::string Ispis(const std::string& b)
{
    const Metafile m = Citaj(b);
    std::ostringstream o;
    o << "header";
    for (auto v : m.Zaglavlje)
        o << ' ' << v;
    o << '\n';
    for (const Zapis& z : m.Zapisi) {
        o << z.Pocetak << ' ' << z.Velicina << ' ' << Ime(z.Funkcija);
        const auto& p = z.Parametri;
        if (z.Funkcija == 0x0521 && !p.empty()) {
            const size_t L = p[0];
            std::string s;
            for (size_t k = 0; k < L; ++k) {
                const auto w = p[1 + k / 2];
                const unsigned c = k % 2 == 0 ? (w & 0xFF) : (w >> 8);
                if (c >= 0x20 && c <= 0x7E && c != '\\' && c != '"') {
                    s += static_cast<char>(c);
                } else {
                    char buf[8];
                    std::snprintf(buf, sizeof buf, "\\x%02X", c);
                    s += buf;
                }
            }
            o << " \"" << s << "\" y " << static_cast<std::int16_t>(p[p.size() - 2]) << " x "
              << static_cast<std::int16_t>(p.back());
        } else if (z.Funkcija == 0x02FB && p.size() == 25) {
            o << " height " << static_cast<std::int16_t>(p[0]) << " weight " << p[4] << " charset "
              << (p[6] >> 8) << " quality " << (p[8] & 0xFF) << " family " << (p[8] >> 8) << " face \"";
            for (size_t k = 9; k < 25; ++k)
                for (unsigned c : {unsigned(p[k] & 0xFF), unsigned(p[k] >> 8)})
                    if (c)
                        o << static_cast<char>(c);
            o << '"';
        } else if ((z.Funkcija == 0x0209 || z.Funkcija == 0x02FA || z.Funkcija == 0x02FC) &&
                   p.size() >= 2) {
            for (auto v : p)
                o << ' ' << v;
            const size_t c = z.Funkcija == 0x0209 ? 0 : z.Funkcija == 0x02FA ? 3 : 1;
            const std::uint32_t boja = p[c] | (std::uint32_t(p[c + 1]) << 16);
            char buf[16];
            std::snprintf(buf, sizeof buf, " (#%02X%02X%02X)", boja & 0xFF, (boja >> 8) & 0xFF,
                          (boja >> 16) & 0xFF);
            o << buf;
        } else {
            for (auto v : p)
                o << ' ' << static_cast<std::int16_t>(v);
        }
        o << '\n';
    }
    if (!m.Greska.empty())
        o << "ERROR " << m.Greska << '\n';
    return o.str();
}

inline std::string CitajDatoteku(const std::string& put)
{
    std::ifstream f(put, std::ios::binary);
    if (!f)
        return {};
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

inline bool PisiDatoteku(const std::string& put, const std::string& sadrzaj)
{
    std::ofstream f(put, std::ios::binary | std::ios::trunc);
    f << sadrzaj;
    return static_cast<bool>(f);
}

}  // namespace wmfcitac
