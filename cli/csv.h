// The batch input of kvadrelon-cli: its lines, read within the limits of a
// line and of a file, and its CSV fields.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "app/files.h"

// A longer line or a bigger file is refused (an endless line from a device
// would otherwise fill the memory).
constexpr size_t NajduljiRedak = 64 * 1024;
constexpr long long NajvecaDatoteka = 100LL * 1024 * 1024;

// One row of the batch CSV: a field may be quoted ("..." with "" for a
// quote; blanks around the quotes are dropped). A quote inside an unquoted
// field, text after a closing quote, or a quote left open (a line break
// within a field) make the row unreadable: throws TPrekid with a message
// that says which field.
std::vector<std::string> CsvRed(const std::string& red, char sep);
// A field of an output row: quoted when it holds a separator, a quote or a
// line break.
std::string CsvPolje(const std::string& s);

// Lines of the batch input, with the limits of a line and of the file.
class TCitacRedaka {
public:
    TCitacRedaka(const std::string& Ime, TUlaznaDatoteka& D) : ime(Ime), dat(D) {}

    // The next line without its line feed; false at the end. Throws TPrekid
    // when a limit is passed.
    bool Sljedeci(std::string& Red, int BrojReda);

private:
    const std::string& ime;
    TUlaznaDatoteka& dat;
    char spremnik[1 << 16];
    size_t pos = 0, kraj = 0;
    long long procitano = 0;
    bool gotovo = false;
};
