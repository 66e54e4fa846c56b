// The toolkit services of the window logic on Qt: message boxes, the wait
// cursor, opening a document with the desktop's program, the program's, the
// documents and the temporary folder, the save dialog, today's date and a
// repaint of the sketch.
//
// Tests derive from it and replace the modal message box and the opener.
#pragma once

#include <QPointer>
#include <QWidget>

#include "app/toolkit.h"

class TQtAlati : public TAlati {
public:
    // A message box with the application's name as its caption and an OK
    // button, modal to the window.
    void Poruka(const std::string& Tekst) override;
    // A question box with the buttons "Da" and "Ne", modal to the window;
    // "Ne" is the default and the answer of Escape.
    bool Pitanje(const std::string& Tekst) override;
    // The hourglass over the whole application, or back to the cursor
    // that was there before.
    void Cekanje(bool Ukljuceno) override;
    // Asks the desktop to open the file with its associated program. The
    // path goes as a file URL, never through a shell; the answer is ignored.
    void OtvoriDokument(const std::string& Putanja) override;
    std::string MapaPrograma() override;
    std::string PrivremenaMapa() override;
    // The user's documents folder (empty when the system names none).
    std::string MapaDokumenata() override;
    // Qt's save dialog for an RTF document; it asks before replacing a file.
    std::string SpremiKao(const std::string& PocetnaMapa, const std::string& Ime) override;
    // A question box with "Spremi" (the default), "Odbaci" and "Odustani"
    // (the answer of Escape and of closing the box).
    TOdgovorSpremanja PitanjeSpremanja(const std::string& Tekst) override;
    // A question box with "Da" (the default), "Kasnije" (the answer of
    // Escape and of closing the box) and "Odbaci".
    TOdgovorOporavka PitanjeOporavka(const std::string& Tekst) override;
    // Qt's open and save dialogs for project files (*.kvadrelon).
    std::string OtvoriProjektDijalog(const std::string& PocetnaMapa) override;
    std::string SpremiProjektDijalog(const std::string& PocetnaMapa, const std::string& Ime) override;
    TDatum Danas() override;
    void OsvjeziSkicu() override;

    // The window that owns the message boxes and the widget that shows the
    // sketch; set by the window once its widgets exist.
    void PostaviProzor(QWidget* Vlasnik, QWidget* Skica);

protected:
    QWidget* Vlasnik() const { return vlasnik; }

private:
    QPointer<QWidget> vlasnik;
    QPointer<QWidget> skica;
};

// Qt's own texts (context menus, standard buttons, file dialogs) in Croatian,
// from Qt's translations folder; false when they are not installed.
bool UcitajPrijevodeQt();

// A folder as the window logic wants it: native separators and one
// trailing separator.
std::string UMapu(const QString& Mapa);
