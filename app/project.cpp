#include "app/project.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>

#include <nlohmann/json.hpp>

#include "design/number_format.h"

#if defined(_WIN32)
#include <io.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

namespace fs = std::filesystem;
using json = nlohmann::json;
using ojson = nlohmann::ordered_json;

// Deeper nesting than any project has is refused while parsing, so that a
// hostile file cannot exhaust the memory with brackets.
constexpr int NajvecaDubina = 32;

std::string Navodnici(const std::string& s) { return "\"" + s + "\""; }

// Reading of the fields: a wrong type names the position and the field.
class TCitac {
public:
    explicit TCitac(const std::string& Ime) : ime(Ime) {}

    [[noreturn]] void Greska(const std::string& Sto) const
    {
        throw TGreskaProjekta("Projekt " + Navodnici(ime) + ": " + Sto);
    }

    std::string Tekst(const json& o, const char* Kljuc, const std::string& Gdje) const
    {
        const auto it = o.find(Kljuc);
        if (it == o.end() || it->is_null())
            return {};
        if (!it->is_string())
            Greska(Gdje + "polje " + Navodnici(Kljuc) + " mora biti tekst.");
        return it->get<std::string>();
    }

    TPozicija Pozicija(const json& o, size_t Redni) const
    {
        const std::string gdje = "pozicija " + std::to_string(Redni) + ", ";
        if (!o.is_object())
            Greska("pozicija " + std::to_string(Redni) + " mora biti JSON objekt.");
        TPozicija P;
        P.Naslov = Tekst(o, "naslov", gdje);
        P.Element = Tekst(o, "element", gdje);
        P.Beton = Tekst(o, "beton", gdje);
        P.Celik = Tekst(o, "celik", gdje);
        P.AlfaCC = Tekst(o, "alfa_cc", gdje);
        P.B = Tekst(o, "b", gdje);
        P.H = Tekst(o, "h", gdje);
        P.D1 = Tekst(o, "d1", gdje);
        P.NagibSpona = Tekst(o, "nagib_spona", gdje);
        P.UdioAs1 = Tekst(o, "udio_as1", gdje);

        const auto k = o.find("kombinacije");
        if (k != o.end() && !k->is_null()) {
            if (!k->is_array())
                Greska(gdje + "polje \"kombinacije\" mora biti popis.");
            size_t n = 0;
            for (const json& r : *k) {
                ++n;
                const std::string g = gdje + "kombinacija " + std::to_string(n) + ", ";
                if (!r.is_object())
                    Greska(gdje + "kombinacija " + std::to_string(n) + " mora biti JSON objekt.");
                P.Kombinacije.push_back({Tekst(r, "naziv", g), Tekst(r, "MEd", g), Tekst(r, "NEd", g), Tekst(r, "VEd", g)});
            }
        }

        const auto a = o.find("armatura");
        if (a != o.end() && !a->is_null()) {
            if (!a->is_number_integer() || a->get<long long>() < 0 || a->get<long long>() > 1000000)
                Greska(gdje + "polje \"armatura\" mora biti redni broj armature (0, 1, 2, ...) ili null.");
            P.Armatura = static_cast<int>(a->get<long long>());
        }

        const auto iz = o.find("izvjestaj");
        if (iz != o.end() && !iz->is_null()) {
            if (!iz->is_object())
                Greska(gdje + "polje \"izvjestaj\" mora biti JSON objekt.");
            const std::string f = Tekst(*iz, "format", gdje + "izvještaj, ");
            if (f == "rtf" || f == "pdf")
                P.Izvjestaj.Format = f;
            else if (!f.empty())
                Greska(gdje + "nepoznat format izvještaja " + Navodnici(f) + " (rtf ili pdf).");
        }
        return P;
    }

private:
    std::string ime;
};

ojson PozicijaUJson(const TPozicija& P)
{
    ojson o;
    o["naslov"] = P.Naslov;
    o["element"] = P.Element;
    o["beton"] = P.Beton;
    o["celik"] = P.Celik;
    o["alfa_cc"] = P.AlfaCC;
    o["b"] = P.B;
    o["h"] = P.H;
    o["d1"] = P.D1;
    o["nagib_spona"] = P.NagibSpona;
    o["udio_as1"] = P.UdioAs1;
    ojson k = ojson::array();
    for (const TRedKombinacije& r : P.Kombinacije) {
        ojson red;
        red["naziv"] = r.Naziv;
        red["MEd"] = r.MEd;
        red["NEd"] = r.NEd;
        red["VEd"] = r.VEd;
        k.push_back(std::move(red));
    }
    o["kombinacije"] = std::move(k);
    o["armatura"] = P.Armatura ? ojson(*P.Armatura) : ojson(nullptr);
    o["izvjestaj"] = ojson::object();
    o["izvjestaj"]["format"] = P.Izvjestaj.Format;
    return o;
}

// The reason of a failed write in Croatian.
std::string Razlog(int Greska)
{
    switch (Greska) {
    case ENOSPC:
        return "disk je pun";
#if defined(EDQUOT)
    case EDQUOT:
        return "prekoračena je kvota diska";
#endif
    case EACCES:
    case EPERM:
        return "nema dozvole za pisanje u mapu ili datoteku";
    case EROFS:
        return "medij je samo za čitanje";
    case EFBIG:
        return "datoteka je prevelika za medij";
    case ENOENT:
    case ENOTDIR:
        return "mapa ne postoji";
    case ENAMETOOLONG:
        return "ime datoteke je predugo";
    case EIO:
        return "greška ulaza/izlaza na mediju";
    default:
        return "greška sustava " + std::to_string(Greska) + " (" + std::strerror(Greska) + ")";
    }
}

}  // namespace

TPozicija PocetnaPozicija()
{
    TPozicija P;
    P.Naslov = "Greda 101 - presjek u polju";
    P.Element = "Greda";
    P.Beton = "C25/30";
    P.Celik = "B500B";
    P.AlfaCC = FormatBroj(2, 1.0);
    P.B = "30";
    P.H = "50";
    P.D1 = "5";
    P.NagibSpona = "90";
    P.UdioAs1 = "50";
    P.Kombinacije = {{"", "150", "0", "0"}};
    return P;
}

std::string ProjektUJson(const TProjekt& P)
{
    ojson o;
    o["format"] = FormatProjekta;
    o["verzija"] = VerzijaProjekta;
    ojson pozicije = ojson::array();
    for (const TPozicija& p : P.Pozicije)
        pozicije.push_back(PozicijaUJson(p));
    o["pozicije"] = std::move(pozicije);
    // Texts are UTF-8 already; a byte that is not is replaced rather than
    // making the file unreadable.
    return o.dump(2, ' ', false, ojson::error_handler_t::replace) + "\n";
}

TProjekt ProjektIzJsona(const std::string& Tekst, const std::string& Ime)
{
    const TCitac c(Ime);
    if (Tekst.find_first_not_of(" \t\r\n") == std::string::npos)
        c.Greska("datoteka je prazna.");

    json j;
    try {
        const json::parser_callback_t dubina = [](int d, json::parse_event_t, json&) {
            if (d > NajvecaDubina)
                throw TGreskaProjekta("");
            return true;
        };
        j = json::parse(Tekst, dubina);
    } catch (const json::parse_error& e) {
        const size_t do_ = std::min<size_t>(e.byte > 0 ? e.byte - 1 : 0, Tekst.size());
        size_t redak = 1, stupac = 1;
        for (size_t i = 0; i < do_; ++i) {
            if (Tekst[i] == '\n') {
                ++redak;
                stupac = 1;
            } else {
                ++stupac;
            }
        }
        c.Greska("nije ispravan JSON (greška u retku " + std::to_string(redak) + ", stupcu " +
                 std::to_string(stupac) + ").");
    } catch (const TGreskaProjekta&) {
        c.Greska("JSON je ugniježđen dublje od " + std::to_string(NajvecaDubina) + " razina.");
    }

    if (!j.is_object())
        c.Greska("nije projekt Kvadrelona (očekuje se JSON objekt s poljem \"format\").");
    const auto f = j.find("format");
    if (f == j.end() || !f->is_string() || f->get<std::string>() != FormatProjekta)
        c.Greska("nije projekt Kvadrelona (nepoznat format" +
                 (f != j.end() && f->is_string() ? " " + Navodnici(f->get<std::string>()) : std::string()) + ").");
    const auto v = j.find("verzija");
    if (v == j.end() || !v->is_number_integer())
        c.Greska("polje \"verzija\" mora biti cijeli broj.");
    const long long verzija = v->get<long long>();
    if (verzija > VerzijaProjekta)
        c.Greska("spremljen je novijom inačicom programa (verzija " + std::to_string(verzija) +
                 "); ova inačica čita projekte do verzije " + std::to_string(VerzijaProjekta) + ".");
    if (verzija < 1)
        c.Greska("nepoznata verzija " + std::to_string(verzija) + ".");
    const auto p = j.find("pozicije");
    if (p == j.end() || !p->is_array())
        c.Greska("polje \"pozicije\" mora biti popis pozicija.");

    TProjekt P;
    P.Pozicije.reserve(p->size());
    size_t n = 0;
    for (const json& o : *p)
        P.Pozicije.push_back(c.Pozicija(o, ++n));
    return P;
}

bool OtvoriProjekt(const std::string& Putanja, TProjekt& P, std::string& Poruka)
{
    const fs::path put = fs::u8path(Putanja);
    const std::string ime = Navodnici(Putanja);
    std::error_code ec;
    const fs::file_status st = fs::status(put, ec);
    if (!fs::exists(st)) {
        Poruka = "Projekt " + ime + " ne postoji.";
        return false;
    }
    if (fs::is_directory(st)) {
        Poruka = "Projekt " + ime + " je mapa, a ne datoteka.";
        return false;
    }
    // A pipe or a device would be read without end.
    if (!fs::is_regular_file(st)) {
        Poruka = "Projekt " + ime + " nije obična datoteka.";
        return false;
    }
    const std::uintmax_t velicina = fs::file_size(put, ec);
    if (ec || velicina > NajvecaVelicinaProjekta) {
        Poruka = "Projekt " + ime + " je veći od 10 MB i ne otvara se.";
        return false;
    }
    std::ifstream f(put, std::ios::binary);
    if (!f) {
        Poruka = "Ne mogu pročitati projekt " + ime + " (nema dozvole za čitanje?).";
        return false;
    }
    std::string tekst(static_cast<size_t>(velicina), '\0');
    f.read(tekst.data(), static_cast<std::streamsize>(tekst.size()));
    tekst.resize(static_cast<size_t>(f.gcount()));
    if (f.bad()) {
        Poruka = "Ne mogu pročitati projekt " + ime + ".";
        return false;
    }
    try {
        P = ProjektIzJsona(tekst, Putanja);
    } catch (const TGreskaProjekta& e) {
        Poruka = e.what();
        return false;
    }
    return true;
}

bool SpremiProjekt(const std::string& Putanja, const TProjekt& P, std::string& Poruka)
{
    return ZapisiSigurno(Putanja, ProjektUJson(P), Poruka);
}

bool ZapisiSigurno(const std::string& Putanja, const std::string& Bajtovi, std::string& Poruka)
{
    fs::path cilj = fs::u8path(Putanja);
    const auto neuspjeh = [&](const std::string& Zasto) {
        Poruka = "Ne mogu spremiti " + Navodnici(Putanja) + ": " + Zasto + ".";
        return false;
    };
    std::error_code ec;
    // A link is followed: the file it names is replaced, the link stays.
    if (fs::is_symlink(fs::symlink_status(cilj, ec))) {
        const fs::path stvarni = fs::weakly_canonical(cilj, ec);
        if (!ec)
            cilj = stvarni;
    }
    const fs::file_status st = fs::status(cilj, ec);
    const bool postoji = fs::exists(st);
    if (fs::is_directory(st))
        return neuspjeh("to je mapa");
    if (postoji && !fs::is_regular_file(st))
        return neuspjeh("to nije obična datoteka");
    if (cilj.filename().empty())
        return neuspjeh("nije zadano ime datoteke");

    // A short name of its own, so that it fits wherever the target's fits.
    static std::mt19937_64 slucajni{std::random_device{}()};
    const fs::path mapa = cilj.parent_path().empty() ? fs::path(".") : cilj.parent_path();
    fs::path privremena;

#if defined(_WIN32)
    // Windows: the stream is flushed and closed before the rename, which
    // replaces the target in one step.
    for (int pokusaj = 0; pokusaj < 100; ++pokusaj) {
        privremena = mapa / (".kvadrelon~" + std::to_string(slucajni() % 1000000000ULL) + ".tmp");
        if (!fs::exists(privremena, ec))
            break;
    }
    {
        std::ofstream f(privremena, std::ios::binary | std::ios::trunc);
        if (!f)
            return neuspjeh("nema dozvole za pisanje u mapu");
        f.write(Bajtovi.data(), static_cast<std::streamsize>(Bajtovi.size()));
        f.flush();
        f.close();
        if (!f) {
            fs::remove(privremena, ec);
            return neuspjeh("pisanje nije uspjelo (disk je pun?)");
        }
    }
    if (postoji)
        fs::permissions(privremena, st.permissions(), ec);
#else
    int fd = -1;
    for (int pokusaj = 0; pokusaj < 100 && fd < 0; ++pokusaj) {
        privremena = mapa / (".kvadrelon~" + std::to_string(slucajni() % 1000000000ULL) + ".tmp");
        fd = ::open(privremena.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, postoji ? 0600 : 0666);
        if (fd < 0 && errno != EEXIST)
            return neuspjeh(Razlog(errno));
    }
    if (fd < 0)
        return neuspjeh(Razlog(EEXIST));
    const auto odustani = [&](int Greska) {
        ::close(fd);
        ::unlink(privremena.c_str());
        return neuspjeh(Razlog(Greska));
    };
    const char* p = Bajtovi.data();
    size_t ostatak = Bajtovi.size();
    while (ostatak > 0) {
        const ssize_t n = ::write(fd, p, ostatak);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return odustani(n < 0 ? errno : ENOSPC);
        p += n;
        ostatak -= static_cast<size_t>(n);
    }
    if (postoji && ::fchmod(fd, static_cast<mode_t>(st.permissions()) & 07777) != 0)
        return odustani(errno);
    if (::fsync(fd) != 0)
        return odustani(errno);
    if (::close(fd) != 0) {
        const int e = errno;
        ::unlink(privremena.c_str());
        return neuspjeh(Razlog(e));
    }
#endif
    fs::rename(privremena, cilj, ec);
    if (ec) {
        std::error_code ec2;
        fs::remove(privremena, ec2);
        return neuspjeh(Razlog(ec.value()));
    }
#if !defined(_WIN32)
    // The rename itself reaches the disk with the folder's entry.
    const int dir = ::open(mapa.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
#endif
    return true;
}
