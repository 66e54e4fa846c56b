// The recovery file: while the open project has unsaved changes it is
// written each minute to a file beside the settings, so that a crash or a
// power cut loses at most the last minute. A save, a project without changes
// or a clean exit removes it; at the next start a file that is still there
// is offered back.
#pragma once

#include <string>

#include "app/project_state.h"
#include "app/toolkit.h"

class TOporavak {
public:
    // Mapa: the folder of the settings (created when missing).
    explicit TOporavak(const std::string& Mapa);

    static constexpr const char* ImeDatoteke = "oporavak.kvadrelon";
    // How often the front calls Zapisi.
    static constexpr int SekundiIzmedju = 60;
    static constexpr const char* PitanjeOporavka =
        "Program nije bio pravilno zatvoren, a projekt je imao nespremljene promjene.\n"
        "Vratiti posljednje automatski spremljeno stanje projekta?";

    const std::string& Putanja() const { return putanja; }
    bool Postoji() const;

    // The minute's step: the project written when it has unsaved changes
    // that differ from the last written, the file removed when it has none.
    // False when the file could not be written.
    bool Zapisi(TStanjeProjekta& Stanje);
    void Ukloni();

    // At start-up, when the file is there: asks; yes opens it as a new
    // project with unsaved changes (the file stays until the project is
    // saved or the program ends cleanly), no removes it, as does a file that
    // cannot be read. True when a project was restored.
    bool Ponudi(TStanjeProjekta& Stanje, TAlati& Alati);

private:
    std::string mapa;
    std::string putanja;
    std::string zapisano;  // the bytes last written
};
