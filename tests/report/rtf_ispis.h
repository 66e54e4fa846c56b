// Reading an RTF document back in the tests. Ispis: a readable dump for
// review, one line per paragraph or table row, as UTF-8 text after its
// paragraph style (the control words after \pard), a section break as a line
// of its own; character formatting inside a paragraph is dropped, pictures
// are summarised. Tekst: the body's words only, to compare with another
// rendering of the same report.
#pragma once

#include <cctype>
#include <string>
#include <string_view>
#include <vector>

#include "design/code_pages.h"
#include "design/markup.h"

namespace rtfispis {

enum class TNacin {
    Ispis,  // paragraphs with their styles, header and footer marked, pictures summarised
    Tekst,  // the body text only: header, footer and pictures left out, paragraphs and cells as blanks
};

inline std::string Citaj(std::string_view R, TNacin Nacin)
{
    const bool ispis = Nacin == TNacin::Ispis;
    struct TGrupa {
        bool preskoci = false;
    };
    std::vector<TGrupa> grupe{TGrupa{}};
    std::string izlaz, tekst, stil;
    bool stilOtvoren = false;  // collecting the control words after \pard
    int preskociZnakova = 0;   // the substitute of \uN?
    bool ponavlja = false;     // a header row repeated on each page (\trhdr)
    auto zavrsi = [&](const char* kraj) {
        if (ispis)
            izlaz += "[" + stil + "] " + (ponavlja ? "[ponavlja se] " : "") + tekst + kraj + "\n";
        else
            izlaz += tekst + " ";
        tekst.clear();
        ponavlja = false;
    };
    auto znak = [&](char32_t z) {
        if (grupe.back().preskoci)
            return;
        stilOtvoren = false;
        DodajUtf8(tekst, z);
    };
    size_t i = 0;
    while (i < R.size()) {
        const char c = R[i];
        if (c == '{') {
            grupe.push_back(grupe.back());
            ++i;
            continue;
        }
        if (c == '}') {
            if (grupe.size() > 1)
                grupe.pop_back();
            ++i;
            continue;
        }
        if (c == '\r' || c == '\n') {
            ++i;
            continue;
        }
        if (c != '\\') {
            if (preskociZnakova > 0)
                --preskociZnakova;
            else
                znak(static_cast<unsigned char>(c));
            ++i;
            continue;
        }
        // A control symbol or word.
        ++i;
        if (i >= R.size())
            break;
        const char s = R[i];
        if (s == '\'' && i + 2 < R.size()) {
            const auto b = static_cast<unsigned char>(std::stoi(std::string(R.substr(i + 1, 2)), nullptr, 16));
            znak(ZnakKodneStranice(TKodnaStranica::Cp1250, b));
            i += 3;
            continue;
        }
        if (!std::isalpha(static_cast<unsigned char>(s))) {
            if (s == '*')
                grupe.back().preskoci = true;
            else
                znak(static_cast<unsigned char>(s));
            ++i;
            continue;
        }
        size_t k = i;
        while (k < R.size() && std::isalpha(static_cast<unsigned char>(R[k])))
            ++k;
        const std::string rijec(R.substr(i, k - i));
        size_t kb = k;
        if (kb < R.size() && (R[kb] == '-' || std::isdigit(static_cast<unsigned char>(R[kb])))) {
            ++kb;
            while (kb < R.size() && std::isdigit(static_cast<unsigned char>(R[kb])))
                ++kb;
        }
        const std::string broj(R.substr(k, kb - k));
        i = kb < R.size() && R[kb] == ' ' ? kb + 1 : kb;

        if (rijec == "fonttbl" || rijec == "colortbl" || rijec == "info" || rijec == "fldinst") {
            grupe.back().preskoci = true;
        } else if (!ispis && (rijec == "pict" || rijec == "header" || rijec == "footer")) {
            grupe.back().preskoci = true;
        } else if (rijec == "pict") {
            grupe.back().preskoci = true;
            size_t kraj = R.find('}', i);
            size_t hex = 0;
            for (size_t j = i; j < kraj && j < R.size(); ++j)
                hex += std::isxdigit(static_cast<unsigned char>(R[j])) && R[j - 1] != '\\' ? 1 : 0;
            tekst += "[slika, oko " + std::to_string(hex / 2) + " bajtova]";
        } else if (rijec == "header" || rijec == "footer") {
            tekst += rijec == "header" ? "[zaglavlje] " : "[podnozje] ";
        } else if (grupe.back().preskoci) {
        } else if (rijec == "sect") {
            if (!tekst.empty())
                zavrsi("");
            izlaz += "[odjeljak: nova stranica]\n";
            stil.clear();
        } else if (rijec == "par") {
            zavrsi("");
        } else if (rijec == "row") {
            zavrsi("");
        } else if (rijec == "cell") {
            tekst += ispis ? " | " : " ";
            stilOtvoren = false;
        } else if (rijec == "trhdr") {
            ponavlja = true;
        } else if (rijec == "tab") {
            znak(U'\t');
        } else if (rijec == "u") {
            int n = std::stoi(broj);
            if (n < 0)
                n += 65536;
            znak(static_cast<char32_t>(n));
            preskociZnakova = 1;
        } else if (rijec == "pard") {
            if (tekst.empty()) {
                stil.clear();
                stilOtvoren = true;
            }
        } else if (stilOtvoren && rijec != "plain" && rijec != "intbl") {
            stil += (stil.empty() ? "" : " ") + rijec + broj;
        }
    }
    if (!tekst.empty())
        zavrsi("");
    return izlaz;
}

inline std::string Ispis(std::string_view R) { return Citaj(R, TNacin::Ispis); }
inline std::string Tekst(std::string_view R) { return Citaj(R, TNacin::Tekst); }

}  // namespace rtfispis
