#include "gui/main_window.h"

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QStringList>

#include <exception>
#include <iterator>
#include <utility>

#include "gui/canvas_surface.h"

namespace {

// Client area of the window, in pixels at 96 dpi.
constexpr int SirinaProzora = 1010;
constexpr int VisinaProzora = 600;
constexpr int VisinaStatusa = 20;

QString Q(const std::string& s) { return QString::fromStdString(s); }

QFont Font(const QStringList& Obitelji, QFont::StyleHint Vrsta, int Piksela, bool Podebljano)
{
    QFont f;
    f.setFamilies(Obitelji);
    f.setStyleHint(Vrsta);
    f.setPixelSize(Piksela);
    f.setBold(Podebljano);
    return f;
}

// Tahoma where the system has it; a face of similar width elsewhere.
QFont FontProzora(int Piksela, bool Podebljano = false)
{
    return Font({QStringLiteral("Tahoma"), QStringLiteral("Liberation Sans"), QStringLiteral("Arial")},
                QFont::SansSerif, Piksela, Podebljano);
}

template <class W>
W* Kontrola(QWidget* Roditelj, const char* Ime, int x, int y, int w, int h)
{
    auto* k = new W(Roditelj);
    k->setObjectName(QString::fromLatin1(Ime));
    k->setGeometry(x, y, w, h);
    return k;
}

// A label's size follows its text.
QLabel* Oznaka(QWidget* Roditelj, const char* Ime, int x, int y, const QString& Tekst = {})
{
    auto* l = new QLabel(Tekst, Roditelj);
    l->setObjectName(QString::fromLatin1(Ime));
    l->move(x, y);
    l->adjustSize();
    return l;
}

QComboBox* Padajuci(QWidget* Roditelj, const char* Ime, int x, int y, int w, int h)
{
    auto* c = Kontrola<QComboBox>(Roditelj, Ime, x, y, w, h);
    c->setEditable(false);  // a choice from the items only
    c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    return c;
}

QGroupBox* Grupa(QWidget* Roditelj, const char* Ime, int x, int y, int w, int h, const QString& Naslov)
{
    auto* g = Kontrola<QGroupBox>(Roditelj, Ime, x, y, w, h);
    g->setTitle(Naslov);
    return g;
}

// Draws every operation on two surfaces.
class TDvaCrtaca final : public TCrtac {
public:
    TDvaCrtaca(TCrtac& a, TCrtac& b) : prvi(a), drugi(b) {}
    void Olovka(TBoja Boja, int Debljina, bool Crtkano) override
    {
        prvi.Olovka(Boja, Debljina, Crtkano);
        drugi.Olovka(Boja, Debljina, Crtkano);
    }
    void BezOlovke() override
    {
        prvi.BezOlovke();
        drugi.BezOlovke();
    }
    void Ispuna(TBoja Boja) override
    {
        prvi.Ispuna(Boja);
        drugi.Ispuna(Boja);
    }
    void BezIspune() override
    {
        prvi.BezIspune();
        drugi.BezIspune();
    }
    void Linija(int x1, int y1, int x2, int y2) override
    {
        prvi.Linija(x1, y1, x2, y2);
        drugi.Linija(x1, y1, x2, y2);
    }
    void Poligon(std::span<const TTocka> Tocke) override
    {
        prvi.Poligon(Tocke);
        drugi.Poligon(Tocke);
    }
    void Elipsa(int l, int g, int d, int b) override
    {
        prvi.Elipsa(l, g, d, b);
        drugi.Elipsa(l, g, d, b);
    }
    void Pravokutnik(int l, int g, int d, int b) override
    {
        prvi.Pravokutnik(l, g, d, b);
        drugi.Pravokutnik(l, g, d, b);
    }
    void Natpis(int x, int y, const std::string& S, int Velicina, TBoja Boja, int Poravnanje, bool Grcki,
                bool Podebljano) override
    {
        prvi.Natpis(x, y, S, Velicina, Boja, Poravnanje, Grcki, Podebljano);
        drugi.Natpis(x, y, S, Velicina, Boja, Poravnanje, Grcki, Podebljano);
    }

private:
    TCrtac& prvi;
    TCrtac& drugi;
};

// Which widget shows which control of the logic.
struct TVezaUnosa {
    QLineEdit* TForm1::*Widget;
    TUnos TProzor::*Unos;
};
struct TVezaPadajuceg {
    QComboBox* TForm1::*Widget;
    TPadajuci TProzor::*Padajuci;
};
struct TVezaOznake {
    QLabel* TForm1::*Widget;
    TOznaka TProzor::*Oznaka;
};

const TVezaUnosa VezeUnosa[] = {
    {&TForm1::edNaslov, &TProzor::edNaslov}, {&TForm1::edAlfaCC, &TProzor::edAlfaCC},
    {&TForm1::edB, &TProzor::edB},           {&TForm1::edH, &TProzor::edH},
    {&TForm1::edD1, &TProzor::edD1},         {&TForm1::edMEd, &TProzor::edMEd},
    {&TForm1::edNEd, &TProzor::edNEd},       {&TForm1::edVEd, &TProzor::edVEd},
    {&TForm1::edAlfaS, &TProzor::edAlfaS},   {&TForm1::edPct, &TProzor::edPct},
};
const TVezaPadajuceg VezePadajucih[] = {
    {&TForm1::cbElement, &TProzor::cbElement},
    {&TForm1::cbBeton, &TProzor::cbBeton},
    {&TForm1::cbCelik, &TProzor::cbCelik},
    {&TForm1::cbArmatura, &TProzor::cbArmatura},
};
const TVezaOznake VezeOznaka[] = {
    {&TForm1::lblMEdJed, &TProzor::lblMEdJed}, {&TForm1::lblNEdJed, &TProzor::lblNEdJed},
    {&TForm1::lblVEdJed, &TProzor::lblVEdJed}, {&TForm1::lblArmatura, &TProzor::lblArmatura},
    {&TForm1::lblAs1, &TProzor::lblAs1},       {&TForm1::lblAs2, &TProzor::lblAs2},
    {&TForm1::lblSpone, &TProzor::lblSpone},   {&TForm1::lblKontrola, &TProzor::lblKontrola},
    {&TForm1::lblPosmik, &TProzor::lblPosmik},
};

}  // namespace

void TSkica::paintEvent(QPaintEvent*)
{
    // Drawn at the screen's own pixel density, in the box's logical size.
    const qreal dpr = devicePixelRatioF();
    QImage slika(size() * dpr, QImage::Format_RGB32);
    slika.setDevicePixelRatio(dpr);
    slika.fill(Qt::white);
    if (Crtaj) {
        QPainter p(&slika);
        TCanvasCrtac c(p, width(), height());
        try {
            Crtaj(c);
        } catch (const std::exception&) {
            // A paint cannot stop for a message box; the box stays as far
            // as it was drawn.
        }
    }
    QPainter(this).drawImage(0, 0, slika);
}

TForm1::TForm1(std::unique_ptr<TQtAlati> Alati, QWidget* Roditelj)
    : QWidget(Roditelj), alati(Alati ? std::move(Alati) : std::make_unique<TQtAlati>())
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Kvadrelon - dimenzioniranje AB presjeka (HRN EN 1992-1-1)"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setFixedSize(SirinaProzora, VisinaProzora);
    setFont(FontProzora(12));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, pal.color(QPalette::Button));
    setPalette(pal);
    setAutoFillBackground(true);

    NapraviKontrole();
    alati->PostaviProzor(this, pbSkica);
    prozor = std::make_unique<TProzor>(*alati);
    pbSkica->Crtaj = [this](TCrtac& c) { CrtajSkicu(c); };
    Sinkroniziraj();
    PoveziDogadjaje();

    if (const QScreen* s = QGuiApplication::primaryScreen())
        move(s->availableGeometry().center() - rect().center());
    edNaslov->setFocus();
}

TForm1::~TForm1() = default;

void TForm1::NapraviKontrole()
{
    // Opći podaci
    gbOpci = Grupa(this, "gbOpci", 8, 6, 330, 84, QStringLiteral("Opći podaci"));
    lblNaslov = Oznaka(gbOpci, "lblNaslov", 12, 25, QStringLiteral("Naslov:"));
    edNaslov = Kontrola<QLineEdit>(gbOpci, "edNaslov", 80, 21, 236, 22);
    lblElement = Oznaka(gbOpci, "lblElement", 12, 55, QStringLiteral("Element:"));
    cbElement = Padajuci(gbOpci, "cbElement", 80, 51, 236, 22);

    // Materijal
    gbMaterijal = Grupa(this, "gbMaterijal", 8, 100, 330, 84, QStringLiteral("Materijal"));
    lblBeton = Oznaka(gbMaterijal, "lblBeton", 12, 25, QStringLiteral("Beton:"));
    cbBeton = Padajuci(gbMaterijal, "cbBeton", 80, 21, 100, 22);
    lblCelik = Oznaka(gbMaterijal, "lblCelik", 12, 55, QStringLiteral("Čelik:"));
    cbCelik = Padajuci(gbMaterijal, "cbCelik", 80, 51, 100, 22);
    lblAlfaCC = Oznaka(gbMaterijal, "lblAlfaCC", 200, 25, QStringLiteral("αcc ="));
    edAlfaCC = Kontrola<QLineEdit>(gbMaterijal, "edAlfaCC", 250, 21, 66, 22);

    // Geometrija presjeka
    gbGeometrija = Grupa(this, "gbGeometrija", 8, 194, 330, 84, QStringLiteral("Geometrija presjeka"));
    lblB = Oznaka(gbGeometrija, "lblB", 12, 25, QStringLiteral("b ="));
    edB = Kontrola<QLineEdit>(gbGeometrija, "edB", 44, 21, 56, 22);
    lblBJed = Oznaka(gbGeometrija, "lblBJed", 106, 25, QStringLiteral("cm"));
    lblH = Oznaka(gbGeometrija, "lblH", 12, 55, QStringLiteral("h ="));
    edH = Kontrola<QLineEdit>(gbGeometrija, "edH", 44, 51, 56, 22);
    lblHJed = Oznaka(gbGeometrija, "lblHJed", 106, 55, QStringLiteral("cm"));
    lblD1 = Oznaka(gbGeometrija, "lblD1", 170, 25, QStringLiteral("d1 ="));
    edD1 = Kontrola<QLineEdit>(gbGeometrija, "edD1", 210, 21, 56, 22);
    lblD1Jed = Oznaka(gbGeometrija, "lblD1Jed", 272, 25, QStringLiteral("cm"));

    // Djelovanja
    gbDjelovanja = Grupa(this, "gbDjelovanja", 8, 288, 330, 112, QStringLiteral("Djelovanja"));
    lblMEd = Oznaka(gbDjelovanja, "lblMEd", 12, 25, QStringLiteral("MEd ="));
    edMEd = Kontrola<QLineEdit>(gbDjelovanja, "edMEd", 60, 21, 70, 22);
    lblMEdJed = Oznaka(gbDjelovanja, "lblMEdJed", 136, 25);
    lblNEd = Oznaka(gbDjelovanja, "lblNEd", 12, 55, QStringLiteral("NEd ="));
    edNEd = Kontrola<QLineEdit>(gbDjelovanja, "edNEd", 60, 51, 70, 22);
    lblNEdJed = Oznaka(gbDjelovanja, "lblNEdJed", 136, 55);
    lblVEd = Oznaka(gbDjelovanja, "lblVEd", 12, 85, QStringLiteral("VEd ="));
    edVEd = Kontrola<QLineEdit>(gbDjelovanja, "edVEd", 60, 81, 70, 22);
    lblVEdJed = Oznaka(gbDjelovanja, "lblVEdJed", 136, 85);

    // Poprečna sila
    gbPoprecna = Grupa(this, "gbPoprecna", 8, 410, 330, 84, QStringLiteral("Poprečna sila"));
    lblAlfaS = Oznaka(gbPoprecna, "lblAlfaS", 12, 25, QStringLiteral("Nagib spona  α ="));
    edAlfaS = Kontrola<QLineEdit>(gbPoprecna, "edAlfaS", 150, 21, 56, 22);
    lblAlfaSJed = Oznaka(gbPoprecna, "lblAlfaSJed", 212, 25, QStringLiteral("°"));
    lblPct = Oznaka(gbPoprecna, "lblPct", 12, 55, QStringLiteral("Udio As1 za ρl ="));
    edPct = Kontrola<QLineEdit>(gbPoprecna, "edPct", 150, 51, 56, 22);
    lblPctJed = Oznaka(gbPoprecna, "lblPctJed", 212, 55, QStringLiteral("% As1,prov"));

    // Buttons
    btnProracun = Kontrola<QPushButton>(this, "btnProracun", 8, 504, 160, 50);
    btnProracun->setText(QStringLiteral("Proračun"));
    btnProracun->setFont(FontProzora(16, true));
    btnProracun->setDefault(true);
    btnIzvjestaj = Kontrola<QPushButton>(this, "btnIzvjestaj", 178, 504, 160, 50);
    btnIzvjestaj->setText(QStringLiteral("Izvještaj (Word)"));
    btnIzvjestaj->setFont(FontProzora(16, true));
    // The same report through a save dialog, in the strip under the button.
    btnSpremiKao = Kontrola<QPushButton>(this, "btnSpremiKao", 178, 556, 160, 22);
    btnSpremiKao->setText(QStringLiteral("Spremi izvještaj kao…"));
    btnSpremiKao->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));

    // Sketch: a lowered white panel with the paint box inside its bevel.
    pnlSkica = Kontrola<QFrame>(this, "pnlSkica", 348, 6, 654, 290);
    pnlSkica->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    pnlSkica->setLineWidth(1);
    QPalette bijela = pnlSkica->palette();
    bijela.setColor(QPalette::Window, Qt::white);
    pnlSkica->setPalette(bijela);
    pnlSkica->setAutoFillBackground(true);
    pbSkica = Kontrola<TSkica>(pnlSkica, "pbSkica", 1, 1, 652, 288);
    pbSkica->setAttribute(Qt::WA_OpaquePaintEvent);

    // Rezultati
    gbRezultati = Grupa(this, "gbRezultati", 348, 302, 654, 272, QStringLiteral("Rezultati"));
    lblArmatura = Oznaka(gbRezultati, "lblArmatura", 12, 27);
    cbArmatura = Padajuci(gbRezultati, "cbArmatura", 130, 23, 340, 22);
    lblAs1 = Oznaka(gbRezultati, "lblAs1", 12, 58);
    lblAs2 = Oznaka(gbRezultati, "lblAs2", 12, 78);
    lblSpone = Oznaka(gbRezultati, "lblSpone", 12, 98);
    lblKontrola = Oznaka(gbRezultati, "lblKontrola", 400, 58);
    lblPosmik = Oznaka(gbRezultati, "lblPosmik", 400, 78);
    lblKontrola->setFont(FontProzora(12, true));
    lblPosmik->setFont(FontProzora(12, true));
    memRez = Kontrola<QPlainTextEdit>(gbRezultati, "memRez", 12, 120, 630, 142);
    memRez->setReadOnly(true);
    memRez->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    memRez->setFocusPolicy(Qt::StrongFocus);
    memRez->setLineWrapMode(QPlainTextEdit::NoWrap);
    memRez->setWordWrapMode(QTextOption::NoWrap);
    memRez->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memRez->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QFont mono = Font({QStringLiteral("Courier New"), QStringLiteral("Liberation Mono")}, QFont::Monospace, 11,
                      false);
    mono.setFixedPitch(true);
    memRez->setFont(mono);
    QPalette siva = memRez->palette();
    siva.setColor(QPalette::Base, QColor(243, 243, 243));
    memRez->setPalette(siva);

    // Status bar: one text field across the bottom edge.
    sbStatus = Kontrola<QStatusBar>(this, "sbStatus", 0, VisinaProzora - VisinaStatusa, SirinaProzora,
                                    VisinaStatusa);
    sbStatus->setSizeGripEnabled(false);
    sbStatusTekst = new QLabel(sbStatus);
    sbStatusTekst->setObjectName(QStringLiteral("sbStatusTekst"));
    sbStatus->addWidget(sbStatusTekst, 1);

    // Tab order: the groups from top to bottom, then the buttons, then the
    // results.
    QWidget* redoslijed[] = {edNaslov, cbElement, cbBeton, cbCelik, edAlfaCC, edB, edH, edD1, edMEd,
                             edNEd, edVEd, edAlfaS, edPct, btnProracun, btnIzvjestaj, btnSpremiKao, cbArmatura, memRez};
    for (size_t i = 1; i < std::size(redoslijed); ++i)
        QWidget::setTabOrder(redoslijed[i - 1], redoslijed[i]);
}

void TForm1::PoveziDogadjaje()
{
    for (const TVezaUnosa& v : VezeUnosa) {
        connect(this->*v.Widget, &QLineEdit::textChanged, this, [this, v](const QString& t) {
            ((*prozor).*v.Unos).Tekst = t.toStdString();
            Dogadjaj([this] { prozor->UlazPromjena(); });
        });
    }
    for (const TVezaPadajuceg& v : VezePadajucih) {
        connect(this->*v.Widget, &QComboBox::currentIndexChanged, this, [this, v](int i) {
            ((*prozor).*v.Padajuci).Indeks = i;
            if (v.Widget == &TForm1::cbElement)
                Dogadjaj([this] { prozor->ElementPromjena(); });
            else if (v.Widget == &TForm1::cbArmatura)
                Dogadjaj([this] { prozor->ArmaturaPromjena(); });
            else
                Dogadjaj([this] { prozor->UlazPromjena(); });
        });
    }
    connect(btnProracun, &QPushButton::clicked, this, [this] { Dogadjaj([this] { prozor->btnProracunClick(); }); });
    connect(btnIzvjestaj, &QPushButton::clicked, this,
            [this] { Dogadjaj([this] { prozor->btnIzvjestajClick(); }); });
    connect(btnSpremiKao, &QPushButton::clicked, this,
            [this] { Dogadjaj([this] { prozor->btnSpremiKaoClick(); }); });
}

template <class F>
void TForm1::Dogadjaj(F&& Radnja)
{
    try {
        Radnja();
    } catch (const std::exception& e) {
        Sinkroniziraj();
        alati->Poruka(e.what());
    }
    Sinkroniziraj();
}

void TForm1::Sinkroniziraj()
{
    const TProzor& p = *prozor;
    const QPalette opca = QApplication::palette();

    for (const TVezaUnosa& v : VezeUnosa) {
        QLineEdit* e = this->*v.Widget;
        const TUnos& u = p.*v.Unos;
        const QSignalBlocker b(e);
        const QString t = Q(u.Tekst);
        if (e->text() != t)
            e->setText(t);
        e->setReadOnly(u.SamoCitanje);
        e->setEnabled(u.Omoguceno);
        QPalette pal = e->palette();
        pal.setColor(QPalette::Base,
                     opca.color(u.Pozadina == TPozadina::Gumb ? QPalette::Button : QPalette::Base));
        e->setPalette(pal);
    }

    for (const TVezaPadajuceg& v : VezePadajucih) {
        QComboBox* c = this->*v.Widget;
        const TPadajuci& d = p.*v.Padajuci;
        const QSignalBlocker b(c);
        QStringList stavke;
        for (const std::string& s : d.Stavke)
            stavke.append(Q(s));
        QStringList sada;
        for (int i = 0; i < c->count(); ++i)
            sada.append(c->itemText(i));
        if (sada != stavke) {
            c->clear();
            c->addItems(stavke);
        }
        if (c->currentIndex() != d.Indeks)
            c->setCurrentIndex(d.Indeks);
    }

    for (const TVezaOznake& v : VezeOznaka) {
        QLabel* l = this->*v.Widget;
        const TOznaka& o = p.*v.Oznaka;
        const QString t = Q(o.Tekst);
        if (l->text() != t) {
            l->setText(t);
            l->adjustSize();
        }
        QPalette pal = l->palette();
        pal.setColor(QPalette::WindowText, UQColor(o.Boja));
        l->setPalette(pal);
    }

    QStringList retci;
    for (const std::string& r : p.memRez)
        retci.append(Q(r));
    const QString memo = retci.join(QLatin1Char('\n'));
    if (memRez->toPlainText() != memo)
        memRez->setPlainText(memo);

    sbStatusTekst->setText(Q(p.sbStatus));
}

void TForm1::CrtajSkicu(TCrtac& Crtac)
{
    if (pratilac) {
        TDvaCrtaca oba(Crtac, *pratilac);
        prozor->CrtajSkicuNa(oba);
    } else {
        prozor->CrtajSkicuNa(Crtac);
    }
}

void TForm1::keyPressEvent(QKeyEvent* Tipka)
{
    if (Tipka->key() == Qt::Key_Return || Tipka->key() == Qt::Key_Enter) {
        auto* gumb = qobject_cast<QPushButton*>(focusWidget());
        (gumb && gumb->isEnabled() ? gumb : btnProracun)->click();
        Tipka->accept();
        return;
    }
    QWidget::keyPressEvent(Tipka);
}
