// What the window logic needs from a toolkit: message boxes, questions,
// the wait cursor, opening a document, the program's, the documents and the
// temporary folder, a save dialog, today's date and a repaint of the sketch.
#pragma once

#include <string>
#include <vector>

// The answers to the question about unsaved changes.
enum class TOdgovorSpremanja { Spremi, Odbaci, Odustani };

// The answers to the question about a recovered project: restore it, keep
// its file for the next start, or delete the file.
enum class TOdgovorOporavka { Da, Kasnije, Odbaci };

struct TDatum {
    int Dan = 1;
    int Mjesec = 1;
    int Godina = 2000;
};

class TAlati {
public:
    virtual ~TAlati() = default;
    virtual void Poruka(const std::string& Tekst) = 0;
    // A question with the answers yes and no; true for yes.
    virtual bool Pitanje(const std::string& Tekst) = 0;
    virtual void Cekanje(bool Ukljuceno) = 0;
    // Opens the document with the desktop's associated program. The path is
    // handed over as a path, never through a command line.
    virtual void OtvoriDokument(const std::string& Putanja) = 0;
    // Both end with a path separator.
    virtual std::string MapaPrograma() = 0;
    virtual std::string PrivremenaMapa() = 0;
    // The user's documents folder with a path separator at its end, empty
    // when the system names none.
    virtual std::string MapaDokumenata() { return {}; }
    // A save dialog that starts in PocetnaMapa, proposes the file name Ime
    // and asks before replacing a file. The chosen path, empty when cancelled.
    virtual std::string SpremiKao(const std::string& PocetnaMapa, const std::string& Ime)
    {
        (void)PocetnaMapa;
        (void)Ime;
        return {};
    }
    // The question about unsaved changes with the answers "Spremi", "Odbaci"
    // and "Odustani"; a toolkit without it keeps everything (Odustani).
    virtual TOdgovorSpremanja PitanjeSpremanja(const std::string& Tekst)
    {
        (void)Tekst;
        return TOdgovorSpremanja::Odustani;
    }
    // The question about a recovered project with the answers "Da" (the
    // default), "Kasnije" (the answer of Escape and of closing the box) and
    // "Odbaci"; a toolkit without it keeps the file (Kasnije).
    virtual TOdgovorOporavka PitanjeOporavka(const std::string& Tekst)
    {
        (void)Tekst;
        return TOdgovorOporavka::Kasnije;
    }
    // The dialogs of project files: an open dialog and a save dialog (which
    // asks before replacing a file), both starting in PocetnaMapa and showing
    // the project files. The chosen path, empty when cancelled.
    virtual std::string OtvoriProjektDijalog(const std::string& PocetnaMapa)
    {
        (void)PocetnaMapa;
        return {};
    }
    virtual std::string SpremiProjektDijalog(const std::string& PocetnaMapa, const std::string& Ime)
    {
        (void)PocetnaMapa;
        (void)Ime;
        return {};
    }
    virtual TDatum Danas() = 0;
    // The sketch has to be painted again.
    virtual void OsvjeziSkicu() {}
};

// A toolkit with nobody to ask, for positions run without a window (a
// project's verdicts and report, the command line): the messages are
// collected in Poruke, a question is never answered yes, no document is
// opened, and today is Datum.
class TTihiAlati : public TAlati {
public:
    std::vector<std::string> Poruke;
    TDatum Datum;

    void Poruka(const std::string& Tekst) override { Poruke.push_back(Tekst); }
    bool Pitanje(const std::string&) override { return false; }
    void Cekanje(bool) override {}
    void OtvoriDokument(const std::string&) override {}
    std::string MapaPrograma() override { return {}; }
    std::string PrivremenaMapa() override { return {}; }
    TDatum Danas() override { return Datum; }
};

// Wait cursor for the life of a scope, restored also when an error escapes.
class TCekanje {
public:
    explicit TCekanje(TAlati& a) : alati(a) { alati.Cekanje(true); }
    ~TCekanje() { alati.Cekanje(false); }
    TCekanje(const TCekanje&) = delete;
    TCekanje& operator=(const TCekanje&) = delete;

private:
    TAlati& alati;
};
