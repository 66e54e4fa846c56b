// The main window: the controls of the calculator at their fixed places,
// bound to the window logic of app/. Every event goes to TProzor; after it
// one routine copies what TProzor holds back into the widgets. The widgets
// own no texts or rules beyond the static captions.
#pragma once

#include <functional>
#include <memory>

#include <QWidget>

#include "app/window.h"
#include "gui/qt_toolkit.h"

class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QStatusBar;

// The paint box of the sketch: every paint draws the whole sketch into an
// image of the box's size, filled white, and copies the image in one piece.
class TSkica final : public QWidget {
public:
    using QWidget::QWidget;
    std::function<void(TCrtac&)> Crtaj;

protected:
    void paintEvent(QPaintEvent* Zahtjev) override;
};

class TForm1 final : public QWidget {
    Q_OBJECT

public:
    // Alati: the toolkit services; the Qt ones when none are given.
    explicit TForm1(std::unique_ptr<TQtAlati> Alati = nullptr, QWidget* Roditelj = nullptr);
    ~TForm1() override;

    TProzor& Prozor() { return *prozor; }
    const TProzor& Prozor() const { return *prozor; }

    // Every later paint of the sketch is drawn on Pratilac as well (nullptr
    // to stop), so that what the screen receives can be compared.
    void PostaviPratioca(TCrtac* Pratilac) { pratilac = Pratilac; }

    // Controls, named as in the window's design.
    QGroupBox *gbOpci, *gbMaterijal, *gbGeometrija, *gbDjelovanja, *gbPoprecna, *gbRezultati;
    QLabel *lblNaslov, *lblElement, *lblBeton, *lblCelik, *lblAlfaCC;
    QLabel *lblB, *lblBJed, *lblH, *lblHJed, *lblD1, *lblD1Jed;
    QLabel *lblMEd, *lblMEdJed, *lblNEd, *lblNEdJed, *lblVEd, *lblVEdJed;
    QLabel *lblAlfaS, *lblAlfaSJed, *lblPct, *lblPctJed;
    QLabel *lblArmatura, *lblAs1, *lblAs2, *lblSpone, *lblKontrola, *lblPosmik;
    QLineEdit *edNaslov, *edAlfaCC, *edB, *edH, *edD1, *edMEd, *edNEd, *edVEd, *edAlfaS, *edPct;
    QComboBox *cbElement, *cbBeton, *cbCelik, *cbArmatura;
    QPushButton *btnProracun, *btnIzvjestaj, *btnSpremiKao;
    QFrame* pnlSkica;
    TSkica* pbSkica;
    QPlainTextEdit* memRez;
    QStatusBar* sbStatus;
    QLabel* sbStatusTekst;  // the status bar's one text field

protected:
    // Enter anywhere in the window presses the default button "Proračun",
    // or the button that has the focus.
    void keyPressEvent(QKeyEvent* Tipka) override;

private:
    void NapraviKontrole();
    void PoveziDogadjaje();
    // Runs one event of the logic: an error that escapes it is shown as a
    // message, then the widgets show the logic's state.
    template <class F>
    void Dogadjaj(F&& Radnja);
    // Copies TProzor's controls into the widgets, their signals blocked.
    void Sinkroniziraj();
    void CrtajSkicu(TCrtac& Crtac);

    std::unique_ptr<TQtAlati> alati;
    std::unique_ptr<TProzor> prozor;
    TCrtac* pratilac = nullptr;
};
