// What kvadrelon-cli takes from the operating system: its arguments, the
// console and the user's decimal separator. Texts are UTF-8 inside; on
// Windows they cross the system boundary as UTF-16.
#pragma once

#include <memory>
#include <ostream>
#include <string>
#include <vector>

// The arguments after the program name, in UTF-8. On Windows they are read
// from the wide command line (argv would hold the ANSI code page, which has
// no room for most of "čćđšž").
std::vector<std::string> ArgumentiUtf8(int argc, char** argv);

// The decimal separator of the user's locale: "," or "." (anything else
// reads as "."). Windows: the user's regional settings (LOCALE_SDECIMAL);
// elsewhere the environment's locale.
char ZnakIzLokala();

// While it lives, standard output and standard error carry UTF-8 to a
// Windows console (its output code page is UTF-8, restored at the end) and
// end every line with CR LF exactly once: the streams are binary and a LF
// that lacks its CR gets one, so texts that already hold CR LF are not
// doubled. Elsewhere it changes nothing.
class TKonzola {
public:
    TKonzola(std::ostream& Izlaz, std::ostream& Greske);
    ~TKonzola();
    TKonzola(const TKonzola&) = delete;
    TKonzola& operator=(const TKonzola&) = delete;

private:
    struct TStanje;
    std::unique_ptr<TStanje> Stanje;
};

// A stream buffer that passes text on to Cilj and ends each line with CR LF:
// a LF gets a CR before it unless one is there already. Used for the
// Windows streams; on its own here so that it is tested everywhere.
class TCrLfBuffer : public std::streambuf {
public:
    explicit TCrLfBuffer(std::streambuf* Cilj) : Cilj(Cilj) {}

protected:
    int_type overflow(int_type c) override;
    std::streamsize xsputn(const char* s, std::streamsize n) override;
    int sync() override;

private:
    std::streambuf* Cilj;
    bool ZadnjiCr = false;
};
