// The recovery file: while the open project has unsaved changes it is
// written each minute to a file beside the settings, so that a crash or a
// power cut loses at most the last minute. A save, a project without changes
// or a clean exit removes it.
//
// Each running window has a file of its own, named uniquely for the run
// ("oporavak-<process>-<random>.kvadrelon"), and holds a lock on a file of
// the same name ending in ".lock" for as long as it runs. A window removes
// only its own file. A recovery file whose lock nobody holds was left by a
// window that did not end cleanly: the next start offers it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/project_state.h"
#include "app/toolkit.h"

class TOporavak {
public:
    // Mapa: the folder of the settings (created when missing).
    explicit TOporavak(const std::string& Mapa);
    // The lock given up; the recovery file stays (a clean exit removes it
    // before, through Ukloni).
    ~TOporavak();
    TOporavak(const TOporavak&) = delete;
    TOporavak& operator=(const TOporavak&) = delete;

    // The names of recovery files: "oporavak" or "oporavak-…", then the
    // project files' extension.
    static constexpr const char* Ime = "oporavak";
    // How often the front calls Zapisi.
    static constexpr int SekundiIzmedju = 60;
    static constexpr const char* PitanjeOporavka =
        "Program nije bio pravilno zatvoren, a projekt je imao nespremljene promjene.\n"
        "Vratiti posljednje automatski spremljeno stanje projekta?";
    static constexpr const char* PojasnjenjeOdgovora =
        "\"Kasnije\" čuva datoteku za sljedeće pokretanje, \"Odbaci\" je briše.";
    static constexpr const char* PorukaZadrzana = "Datoteka za oporavak nije obrisana; možete je spasiti ručno:";
    // The question about one left file; Redni of Ukupno when there are
    // several.
    static std::string Pitanje(const std::string& Putanja, size_t Redni, size_t Ukupno);

    // This window's own file.
    const std::string& Putanja() const { return putanja; }
    bool Postoji() const;

    // The minute's step: the project written when it has unsaved changes
    // that differ from the last written, the file removed when it has none.
    // False when the file could not be written.
    bool Zapisi(TStanjeProjekta& Stanje);
    // Removes this window's own file, never another's.
    void Ukloni();

    // The recovery files of windows that are no longer running, the newest
    // first.
    std::vector<std::string> Napusteni() const;

    // At start-up: asks about each left file in turn. "Da" opens it as a new
    // project with unsaved changes and makes it this window's own file (it
    // stays until the project is saved or the program ends cleanly); the
    // files not yet asked about are left for the next start. "Kasnije" keeps
    // the file for the next start, "Odbaci" deletes it. A file that cannot
    // be opened is kept, and the message says why and names it. Lock files
    // left without a recovery file are removed. True when a project was
    // restored.
    bool Ponudi(TStanjeProjekta& Stanje, TAlati& Alati);

private:
    struct TBrava;
    std::string mapa;
    std::string putanja;
    std::string zapisano;  // the bytes last written
    std::unique_ptr<TBrava> brava;

    // The lock of this window's file, taken before the file is first
    // written; false when it cannot be.
    bool Zakljucaj();
    // A left file made this window's own after it was restored.
    void Preuzmi(const std::string& Put);
};
