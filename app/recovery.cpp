#include "app/recovery.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <random>
#include <utility>

#if defined(_WIN32)
#include "app/windows_api.h"
#else
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#endif

#include "app/files.h"
#include "app/project.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* NastavakBrave = ".lock";

// The lock file that belongs to a recovery file.
fs::path BravaZa(const fs::path& Datoteka)
{
    fs::path p = Datoteka;
    p.replace_extension(NastavakBrave);
    return p;
}

// A recovery file's name: "oporavak" alone (as older versions named it) or
// followed by "-", with the project files' extension.
bool JeImeOporavka(const fs::path& Ime, const char* Nastavak)
{
    const std::string stem = PutUtf8(Ime.stem());
    const std::string pocetak = TOporavak::Ime;
    return PutUtf8(Ime.extension()) == Nastavak &&
           (stem == pocetak || stem.rfind(pocetak + "-", 0) == 0);
}

// A name no other run has: the process number and a random part (the same
// number may come back after a restart).
std::string JedinstvenoIme()
{
#if defined(_WIN32)
    const unsigned long proces = GetCurrentProcessId();
#else
    const unsigned long proces = static_cast<unsigned long>(::getpid());
#endif
    static std::atomic<unsigned> redni{0};
    std::uint64_t slucajni = static_cast<std::uint64_t>(
        std::chrono::system_clock::now().time_since_epoch().count());
    try {
        std::random_device izvor;
        slucajni ^= (static_cast<std::uint64_t>(izvor()) << 32) ^ izvor();
    } catch (const std::exception&) {
        // The clock alone, with the counter below.
    }
    slucajni += redni++;
    static const char znamenke[] = "0123456789abcdef";
    std::string dio;
    for (int i = 0; i < 12; ++i, slucajni >>= 4)
        dio += znamenke[slucajni & 15u];
    return std::string(TOporavak::Ime) + "-" + std::to_string(proces) + "-" + dio;
}

#if defined(_WIN32)

// An exclusive handle: nobody else can open the file while it is held, and
// the system closes it when the process ends in any way.
void* Zauzmi(const fs::path& Brava, bool Stvori)
{
    HANDLE h = CreateFileW(Brava.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                           Stvori ? OPEN_ALWAYS : OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    return h == INVALID_HANDLE_VALUE ? nullptr : h;
}

void Pusti(void* Rucka) { CloseHandle(static_cast<HANDLE>(Rucka)); }

// True only while another handle holds the file.
bool Zauzeta(const fs::path& Brava)
{
    HANDLE h = CreateFileW(Brava.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h != INVALID_HANDLE_VALUE) {
        CloseHandle(h);
        return false;
    }
    return GetLastError() == ERROR_SHARING_VIOLATION;
}

#else

// A lock of the open file (flock: held per opening, so two windows of one
// process exclude each other too), given up by the system when the process
// ends in any way.
int Zauzmi(const fs::path& Brava, bool Stvori)
{
    const int fd = ::open(Brava.c_str(), O_RDWR | O_CLOEXEC | O_NOFOLLOW | (Stvori ? O_CREAT : 0), 0600);
    if (fd < 0)
        return -1;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

void Pusti(int Fd) { ::close(Fd); }

// True only while another opening holds the lock.
bool Zauzeta(const fs::path& Brava)
{
    const int fd = ::open(Brava.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
        return false;
    const bool zauzeta = ::flock(fd, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(fd);
    return zauzeta;
}

#endif

}  // namespace

struct TOporavak::TBrava {
    fs::path Put;
#if defined(_WIN32)
    void* Rucka = nullptr;
#else
    int Rucka = -1;
#endif
};

TOporavak::TOporavak(const std::string& Mapa)
{
    fs::path p = PutIzUtf8(Mapa);
    if (p.filename().empty())
        p = p.parent_path();  // without the trailing separator
    mapa = PutUtf8(p);
    putanja = PutUtf8(p / PutIzUtf8(JedinstvenoIme() + EkstenzijaProjekta));
}

TOporavak::~TOporavak()
{
    if (!brava)
        return;
    Pusti(brava->Rucka);
    std::error_code ec;
    fs::remove(brava->Put, ec);
}

bool TOporavak::Zakljucaj()
{
    if (brava)
        return true;
    const fs::path put = BravaZa(PutIzUtf8(putanja));
    const auto rucka = Zauzmi(put, true);
#if defined(_WIN32)
    if (!rucka)
        return false;
#else
    if (rucka < 0)
        return false;
#endif
    brava = std::make_unique<TBrava>();
    brava->Put = put;
    brava->Rucka = rucka;
    return true;
}

bool TOporavak::Postoji() const { return VrstaPuta(putanja) == TVrstaPuta::Datoteka; }

bool TOporavak::Zapisi(TStanjeProjekta& Stanje)
{
    if (!Stanje.Izmijenjen()) {
        Ukloni();
        return true;
    }
    std::string json = ProjektUJson(Stanje.Projekt());
    if (json == zapisano && Postoji())
        return true;
    const fs::path m = PutIzUtf8(mapa);
    OsigurajMapu(PutUtf8(m.parent_path()));
    OsigurajMapu(PutUtf8(m));
    // Without its lock the file is written all the same: another window
    // may then offer it too, but nothing is lost.
    Zakljucaj();
    TNacinPisanja nacin;
    nacin.Privatno = true;  // the user's own projects, in the user's own folder
    if (!ZapisiDatoteku(putanja, json, nacin))
        return false;
    zapisano = std::move(json);
    return true;
}

void TOporavak::Ukloni()
{
    if (UkloniDatoteku(putanja))
        zapisano.clear();
}

std::vector<std::string> TOporavak::Napusteni() const
{
    std::vector<std::pair<fs::file_time_type, std::string>> nadjeni;
    const fs::path vlastita = PutIzUtf8(putanja);
    std::error_code ec;
    for (fs::directory_iterator i(PutIzUtf8(mapa), ec), kraj; !ec && i != kraj; i.increment(ec)) {
        const fs::path& p = i->path();
        if (!JeImeOporavka(p.filename(), EkstenzijaProjekta) || p.filename() == vlastita.filename())
            continue;
        const std::string put = PutUtf8(p);
        if (VrstaPuta(put) != TVrstaPuta::Datoteka || Zauzeta(BravaZa(p)))
            continue;
        std::error_code ev;
        nadjeni.emplace_back(fs::last_write_time(p, ev), put);
    }
    std::sort(nadjeni.begin(), nadjeni.end(), [](const auto& a, const auto& b) {
        return a.first != b.first ? a.first > b.first : a.second < b.second;
    });
    std::vector<std::string> putanje;
    for (auto& [vrijeme, put] : nadjeni)
        putanje.push_back(std::move(put));
    return putanje;
}

std::string TOporavak::Pitanje(const std::string& Putanja, size_t Redni, size_t Ukupno)
{
    std::string t;
    if (Ukupno > 1)
        t = "Automatski spremljeni projekt " + std::to_string(Redni) + " od " + std::to_string(Ukupno) + ".\n";
    return t + PitanjeOporavka + "\n\n" + PojasnjenjeOdgovora + "\n" + Putanja;
}

void TOporavak::Preuzmi(const std::string& Put)
{
    // Left where it is (and offered again at the next start) unless this
    // window can hold it as its own.
    if (!Zakljucaj())
        return;
    std::error_code ec;
    fs::rename(PutIzUtf8(Put), PutIzUtf8(putanja), ec);
    if (ec)
        return;
    zapisano.clear();
    fs::remove(BravaZa(PutIzUtf8(Put)), ec);
}

bool TOporavak::Ponudi(TStanjeProjekta& Stanje, TAlati& Alati)
{
    // The locks of windows gone without a file to recover; a young one may
    // belong to a window that is just taking it.
    {
        const fs::path vlastita = BravaZa(PutIzUtf8(putanja));
        const auto granica = fs::file_time_type::clock::now() - std::chrono::seconds(SekundiIzmedju);
        std::error_code ec;
        for (fs::directory_iterator i(PutIzUtf8(mapa), ec), kraj; !ec && i != kraj; i.increment(ec)) {
            const fs::path& p = i->path();
            if (!JeImeOporavka(p.filename(), NastavakBrave) || p.filename() == vlastita.filename())
                continue;
            fs::path datoteka = p;
            datoteka.replace_extension(EkstenzijaProjekta);
            std::error_code eu;
            const auto vrijeme = fs::last_write_time(p, eu);
            if (!eu && vrijeme < granica && !fs::exists(datoteka, eu) && !eu && !Zauzeta(p))
                fs::remove(p, eu);
        }
    }
    const std::vector<std::string> napusteni = Napusteni();
    for (size_t i = 0; i < napusteni.size(); ++i) {
        const std::string& put = napusteni[i];
        if (VrstaPuta(put) != TVrstaPuta::Datoteka)
            continue;  // taken meanwhile by another window
        switch (Alati.PitanjeOporavka(Pitanje(put, i + 1, napusteni.size()))) {
        case TOdgovorOporavka::Kasnije:
            continue;
        case TOdgovorOporavka::Odbaci: {
            UkloniDatoteku(put);
            std::error_code ec;
            fs::remove(BravaZa(PutIzUtf8(put)), ec);
            continue;
        }
        case TOdgovorOporavka::Da:
            break;
        }
        std::string poruka;
        if (!Stanje.OtvoriKaoNespremljen(put, poruka)) {
            Alati.Poruka(poruka + "\r\n" + PorukaZadrzana + "\r\n" + put);
            continue;
        }
        Preuzmi(put);
        return true;
    }
    return false;
}
