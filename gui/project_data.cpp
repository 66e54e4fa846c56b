#include "gui/project_data.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/project.h"
#include "gui/main_window.h"
#include "gui/qt_toolkit.h"

namespace {

// One field of the dialog: its name, label and the member it edits.
struct TPoljePodataka {
    const char* Ime;
    const char* Oznaka;
    std::string TPodaciProjekta::*Polje;
};

const TPoljePodataka PoljaPodataka[] = {
    {"edGradjevina", "&Građevina:", &TPodaciProjekta::Gradjevina},
    {"edLokacija", "&Lokacija:", &TPodaciProjekta::Lokacija},
    {"edInvestitor", "&Investitor:", &TPodaciProjekta::Investitor},
    {"edProjektant", "&Projektant:", &TPodaciProjekta::Projektant},
    {"edOvlastenje", "&Broj ovlaštenja:", &TPodaciProjekta::Ovlastenje},
    {"edOznaka", "&Oznaka projekta:", &TPodaciProjekta::Oznaka},
    {"edRevizija", "&Revizija:", &TPodaciProjekta::Revizija},
    {"edDatum", "&Datum izvještaja:", &TPodaciProjekta::Datum},
};

}  // namespace

bool UrediPodatkeProjekta(TForm1& Prozor)
{
    TStanjeProjekta& stanje = Prozor.Projekt();
    QDialog dijalog(&Prozor);
    dijalog.setObjectName(QStringLiteral("dlgPodaciProjekta"));
    dijalog.setWindowTitle(QStringLiteral("Podaci o projektu"));
    auto* raspored = new QVBoxLayout(&dijalog);
    auto* uvod = new QLabel(QStringLiteral("Podaci za naslovnu stranicu izvještaja projekta."), &dijalog);
    raspored->addWidget(uvod);
    auto* obrazac = new QFormLayout;
    raspored->addLayout(obrazac);
    std::vector<QLineEdit*> polja;
    for (const TPoljePodataka& p : PoljaPodataka) {
        auto* e = new QLineEdit(QString::fromStdString(stanje.Podaci().*p.Polje), &dijalog);
        e->setObjectName(QString::fromLatin1(p.Ime));
        e->setMinimumWidth(e->fontMetrics().averageCharWidth() * 60);
        e->setCursorPosition(0);  // a long text shown from its start
        auto* oznaka = new QLabel(QString::fromUtf8(p.Oznaka), &dijalog);
        oznaka->setBuddy(e);
        obrazac->addRow(oznaka, e);
        polja.push_back(e);
    }
    QLineEdit* datum = polja.back();
    datum->setPlaceholderText(QStringLiteral("DD.MM.GGGG, prazno za današnji"));
    datum->setToolTip(QStringLiteral("Datum izvještaja projekta (DD.MM.GGGG); prazno polje daje današnji datum."));
    auto* gumbi = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dijalog);
    gumbi->button(QDialogButtonBox::Ok)->setText(QStringLiteral("U redu"));
    gumbi->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Odustani"));
    QObject::connect(gumbi, &QDialogButtonBox::accepted, &dijalog, &QDialog::accept);
    QObject::connect(gumbi, &QDialogButtonBox::rejected, &dijalog, &QDialog::reject);
    raspored->addWidget(gumbi);

    // A wrong date: the message, then the dialog again with the texts typed.
    while (dijalog.exec() == QDialog::Accepted) {
        TPodaciProjekta podaci;
        for (size_t i = 0; i < std::size(PoljaPodataka); ++i)
            podaci.*PoljaPodataka[i].Polje = polja[i]->text().toStdString();
        if (stanje.PostaviPodatke(std::move(podaci)))
            return true;
        datum->setFocus();
        datum->selectAll();
    }
    return false;
}
