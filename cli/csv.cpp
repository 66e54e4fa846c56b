#include "csv.h"

#include <cstring>

#include "common.h"

std::vector<std::string> CsvRed(const std::string& red, char sep)
{
    std::vector<std::string> polja;
    std::string polje;
    size_t i = 0;
    const auto kvar = [&polja](const std::string& sto) {
        throw TPrekid{2, "Neispravan CSV u polju " + std::to_string(polja.size() + 1) + ": " + sto + "."};
    };
    for (;;) {
        polje.clear();
        size_t j = i;
        while (j < red.size() && (red[j] == ' ' || red[j] == '\t'))
            ++j;
        if (j < red.size() && red[j] == '"') {
            i = j + 1;
            bool zatvoreno = false;
            while (i < red.size()) {
                if (red[i] == '"' && i + 1 < red.size() && red[i + 1] == '"') {
                    polje += '"';
                    i += 2;
                } else if (red[i] == '"') {
                    zatvoreno = true;
                    ++i;
                    break;
                } else {
                    polje += red[i++];
                }
            }
            if (!zatvoreno)
                kvar("navodnici nisu zatvoreni u istom retku (prijelom retka unutar polja nije dopušten)");
            while (i < red.size() && (red[i] == ' ' || red[i] == '\t' || red[i] == '\r'))
                ++i;
            if (i < red.size() && red[i] != sep)
                kvar("iza zatvorenih navodnika slijedi tekst");
        } else {
            while (i < red.size() && red[i] != sep) {
                if (red[i] == '"')
                    kvar("navodnik usred polja (polje s navodnicima mora njima početi)");
                if (red[i] != '\r')
                    polje += red[i];
                ++i;
            }
        }
        polja.push_back(polje);
        if (i >= red.size())
            break;
        ++i;  // the separator
    }
    return polja;
}

std::string CsvPolje(const std::string& s)
{
    if (s.find_first_of(";\"\r\n") == std::string::npos)
        return s;
    std::string r = "\"";
    for (char c : s)
        r += c == '"' ? std::string("\"\"") : std::string(1, c);
    return r + "\"";
}

bool TCitacRedaka::Sljedeci(std::string& Red, int BrojReda)
{
    Red.clear();
    for (;;) {
        if (pos == kraj) {
            if (gotovo)
                return !Red.empty();
            const long n = CitajDio(dat, spremnik, sizeof spremnik);
            if (n < 0)
                throw TPrekid{1, "Ne mogu pročitati datoteku \"" + ime + "\"."};
            if (n == 0) {
                gotovo = true;
                continue;
            }
            procitano += n;
            if (procitano > NajvecaDatoteka)
                throw TPrekid{2, "Datoteka \"" + ime + "\" je veća od 100 MB; skupni proračun je prekinut u redu " +
                                     std::to_string(BrojReda) + "."};
            pos = 0;
            kraj = static_cast<size_t>(n);
        }
        const char* p = static_cast<const char*>(std::memchr(spremnik + pos, '\n', kraj - pos));
        const size_t do_ = p ? static_cast<size_t>(p - spremnik) : kraj;
        Red.append(spremnik + pos, do_ - pos);
        pos = p ? do_ + 1 : kraj;
        if (Red.size() > NajduljiRedak)
            throw TPrekid{2, "Red " + std::to_string(BrojReda) + ": redak je dulji od 64 kB; skupni proračun je prekinut."};
        if (p)
            return true;
    }
}
