// What the window tests share: a toolkit whose message box and opener are
// replaced (so that no test waits on a modal dialog), and the steps of a
// user: typing, choosing, pressing.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <memory>
#include <string>
#include <vector>

#include "gui/main_window.h"

// Qt's toolkit with the message box, the opener, the program's and the
// documents folder, the save dialog and the date replaced; the wait cursor and the repaint are Qt's own.
class TTestAlati final : public TQtAlati {
public:
    std::vector<std::string> Poruke;
    std::vector<std::string> Otvoreni;
    // The cursor shape at each message and at each opening (-1: none set).
    std::vector<int> KursorPriPoruci;
    std::vector<int> KursorPriOtvaranju;
    std::string Program;
    std::string Dokumenti;  // never the real documents folder
    std::vector<std::string> Dijalozi;  // names proposed by the save dialog
    std::string OdgovorDijaloga;
    bool PraviOkvir = false;  // show the real message box
    // For the questions a window asks as it starts.
    static inline bool PraviOkvirOdPocetka = false;

    static int Kursor()
    {
        const QCursor* c = QApplication::overrideCursor();
        return c ? static_cast<int>(c->shape()) : -1;
    }
    void Poruka(const std::string& Tekst) override
    {
        Poruke.push_back(Tekst);
        KursorPriPoruci.push_back(Kursor());
        if (PraviOkvir)
            TQtAlati::Poruka(Tekst);
    }
    // Questions asked, and the answer given to each.
    std::vector<std::string> Pitanja;
    bool Odgovor = true;
    bool Pitanje(const std::string& Tekst) override
    {
        Pitanja.push_back(Tekst);
        if (PraviOkvir)
            return TQtAlati::Pitanje(Tekst);
        return Odgovor;
    }
    void OtvoriDokument(const std::string& Putanja) override
    {
        Otvoreni.push_back(Putanja);
        KursorPriOtvaranju.push_back(Kursor());
    }
    std::string MapaPrograma() override { return Program.empty() ? TQtAlati::MapaPrograma() : Program; }
    std::string MapaDokumenata() override { return Dokumenti; }
    std::string SpremiKao(const std::string&, const std::string& Ime) override
    {
        Dijalozi.push_back(Ime);
        return OdgovorDijaloga;
    }
    // The question about unsaved changes and the project dialogs.
    std::vector<std::string> PitanjaSpremanja;
    TOdgovorSpremanja OdgovorSpremanja = TOdgovorSpremanja::Odustani;
    std::vector<std::string> ProjektniDijalozi;
    std::string OdgovorProjektnogDijaloga;
    TOdgovorSpremanja PitanjeSpremanja(const std::string& Tekst) override
    {
        PitanjaSpremanja.push_back(Tekst);
        return OdgovorSpremanja;
    }
    // The question about a recovered project, and the answer to each.
    std::vector<std::string> PitanjaOporavka;
    TOdgovorOporavka OdgovorOporavka = TOdgovorOporavka::Da;
    TOdgovorOporavka PitanjeOporavka(const std::string& Tekst) override
    {
        PitanjaOporavka.push_back(Tekst);
        if (PraviOkvir)
            return TQtAlati::PitanjeOporavka(Tekst);
        return OdgovorOporavka;
    }
    std::string OtvoriProjektDijalog(const std::string& Mapa) override
    {
        ProjektniDijalozi.push_back(Mapa);
        return OdgovorProjektnogDijaloga;
    }
    std::string SpremiProjektDijalog(const std::string& Mapa, const std::string& Ime) override
    {
        ProjektniDijalozi.push_back(Mapa + "|" + Ime);
        return OdgovorProjektnogDijaloga;
    }
    TDatum Danas() override { return TDatum{5, 3, 2026}; }
};

// A user's hands on the window.
namespace Korisnik {

template <class T>
T* Nadji(QWidget& Prozor, const char* Ime)
{
    T* w = Prozor.findChild<T*>(QString::fromLatin1(Ime));
    EXPECT_NE(w, nullptr) << Ime;
    return w;
}

// Selects the field's text and types over it.
inline void Upisi(QWidget& Prozor, const char* Polje, const QString& Tekst)
{
    auto* e = Nadji<QLineEdit>(Prozor, Polje);
    QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
    if (Tekst.isEmpty())
        QTest::keyClick(e, Qt::Key_Delete);
    else
        for (const QChar z : Tekst) {
            if (z.unicode() < 0x80)
                QTest::keyClick(e, z.toLatin1());
            else  // letters beyond ASCII come as text, as a keyboard layout sends them
                QTest::sendKeyEvent(QTest::Click, e, Qt::Key_unknown, QString(z), Qt::NoModifier);
        }
}

// Chooses an item of a drop-down list with the arrow keys.
inline void Odaberi(QWidget& Prozor, const char* Lista, const QString& Stavka)
{
    auto* c = Nadji<QComboBox>(Prozor, Lista);
    const int cilj = c->findText(Stavka);
    ASSERT_GE(cilj, 0) << Stavka.toStdString();
    while (c->currentIndex() < cilj)
        QTest::keyClick(c, Qt::Key_Down);
    while (c->currentIndex() > cilj)
        QTest::keyClick(c, Qt::Key_Up);
}

inline void Klikni(QWidget& Prozor, const char* Gumb)
{
    QTest::mouseClick(Nadji<QPushButton>(Prozor, Gumb), Qt::LeftButton);
}

// Enter in a field: the default button.
inline void Enter(QWidget& Prozor, const char* Polje)
{
    QTest::keyClick(Nadji<QWidget>(Prozor, Polje), Qt::Key_Return);
}

inline QString Tekst(QWidget& Prozor, const char* Oznaka) { return Nadji<QLabel>(Prozor, Oznaka)->text(); }

inline QColor Boja(QWidget& Prozor, const char* Oznaka)
{
    return Nadji<QLabel>(Prozor, Oznaka)->palette().color(QPalette::WindowText);
}

inline QString Status(QWidget& Prozor) { return Tekst(Prozor, "sbStatusTekst"); }

// The menu bar's height: the window's design area lies under it.
inline int VisinaIzbornika(QWidget& Prozor) { return Nadji<QWidget>(Prozor, "mnuGlavni")->height(); }

inline QStringList Memo(QWidget& Prozor)
{
    return Nadji<QPlainTextEdit>(Prozor, "memRez")->toPlainText().split(QLatin1Char('\n'));
}

}  // namespace Korisnik
