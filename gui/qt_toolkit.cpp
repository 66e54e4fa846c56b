#include "gui/qt_toolkit.h"

#include <QApplication>
#include <QDate>
#include <QDesktopServices>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>
#include <QMessageBox>
#include <QPushButton>
#include <QFileDialog>
#include <QMessageBox>
#include <QStandardPaths>
#include <QUrl>

void TQtAlati::Poruka(const std::string& Tekst)
{
    QString t = QString::fromStdString(Tekst);
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // A message appears over a normal cursor even in the middle of a wait.
    const bool cekanje = QApplication::overrideCursor() != nullptr;
    if (cekanje)
        QApplication::setOverrideCursor(Qt::ArrowCursor);
    QMessageBox okvir(QMessageBox::NoIcon, QApplication::applicationName(), t, QMessageBox::Ok, vlasnik.data());
    okvir.exec();
    if (cekanje)
        QApplication::restoreOverrideCursor();
}

bool TQtAlati::Pitanje(const std::string& Tekst)
{
    QString t = QString::fromStdString(Tekst);
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    const bool cekanje = QApplication::overrideCursor() != nullptr;
    if (cekanje)
        QApplication::setOverrideCursor(Qt::ArrowCursor);
    QMessageBox okvir(QMessageBox::Question, QApplication::applicationName(), t, QMessageBox::Yes | QMessageBox::No,
                      vlasnik.data());
    okvir.button(QMessageBox::Yes)->setText(QStringLiteral("Da"));
    okvir.button(QMessageBox::No)->setText(QStringLiteral("Ne"));
    okvir.setDefaultButton(QMessageBox::No);
    okvir.setEscapeButton(QMessageBox::No);
    const bool da = okvir.exec() == QMessageBox::Yes;
    if (cekanje)
        QApplication::restoreOverrideCursor();
    return da;
}

void TQtAlati::Cekanje(bool Ukljuceno)
{
    if (Ukljuceno)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

void TQtAlati::OtvoriDokument(const std::string& Putanja)
{
    QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(Putanja)));
}

bool UcitajPrijevodeQt()
{
    static QTranslator prijevod;
    if (!prijevod.isEmpty())
        return true;
    if (!prijevod.load(QStringLiteral("qtbase_hr"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return false;
    return QCoreApplication::installTranslator(&prijevod);
}

std::string UMapu(const QString& Mapa)
{
    QString m = QDir::toNativeSeparators(Mapa);
    if (!m.endsWith(QDir::separator()))
        m += QDir::separator();
    return m.toStdString();
}

std::string TQtAlati::MapaPrograma()
{
    return UMapu(QCoreApplication::applicationDirPath());
}

std::string TQtAlati::PrivremenaMapa()
{
    return UMapu(QDir::tempPath());
}

std::string TQtAlati::MapaDokumenata()
{
    const QString m = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return m.isEmpty() ? std::string() : UMapu(m);
}

std::string TQtAlati::SpremiKao(const std::string& PocetnaMapa, const std::string& Ime)
{
    const QString pocetak = QDir(QString::fromStdString(PocetnaMapa)).filePath(QString::fromStdString(Ime));
    const QString put = QFileDialog::getSaveFileName(vlasnik.data(), QStringLiteral("Spremi izvještaj kao"), pocetak,
                                                     QStringLiteral("RTF dokument (*.rtf)"));
    return put.isEmpty() ? std::string() : QDir::toNativeSeparators(put).toStdString();
}

TOdgovorSpremanja TQtAlati::PitanjeSpremanja(const std::string& Tekst)
{
    const bool cekanje = QApplication::overrideCursor() != nullptr;
    if (cekanje)
        QApplication::setOverrideCursor(Qt::ArrowCursor);
    QMessageBox okvir(QMessageBox::Question, QApplication::applicationName(), QString::fromStdString(Tekst),
                      QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, vlasnik.data());
    okvir.button(QMessageBox::Save)->setText(QStringLiteral("Spremi"));
    okvir.button(QMessageBox::Discard)->setText(QStringLiteral("Odbaci"));
    okvir.button(QMessageBox::Cancel)->setText(QStringLiteral("Odustani"));
    okvir.setDefaultButton(QMessageBox::Save);
    okvir.setEscapeButton(QMessageBox::Cancel);
    const int odgovor = okvir.exec();
    if (cekanje)
        QApplication::restoreOverrideCursor();
    switch (odgovor) {
    case QMessageBox::Save:
        return TOdgovorSpremanja::Spremi;
    case QMessageBox::Discard:
        return TOdgovorSpremanja::Odbaci;
    default:
        return TOdgovorSpremanja::Odustani;
    }
}

TOdgovorOporavka TQtAlati::PitanjeOporavka(const std::string& Tekst)
{
    QString t = QString::fromStdString(Tekst);
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    const bool cekanje = QApplication::overrideCursor() != nullptr;
    if (cekanje)
        QApplication::setOverrideCursor(Qt::ArrowCursor);
    QMessageBox okvir(QMessageBox::Question, QApplication::applicationName(), t,
                      QMessageBox::Yes | QMessageBox::Cancel | QMessageBox::Discard, vlasnik.data());
    okvir.button(QMessageBox::Yes)->setText(QStringLiteral("Da"));
    okvir.button(QMessageBox::Cancel)->setText(QStringLiteral("Kasnije"));
    okvir.button(QMessageBox::Discard)->setText(QStringLiteral("Odbaci"));
    okvir.setDefaultButton(QMessageBox::Yes);
    okvir.setEscapeButton(QMessageBox::Cancel);
    const int odgovor = okvir.exec();
    if (cekanje)
        QApplication::restoreOverrideCursor();
    switch (odgovor) {
    case QMessageBox::Yes:
        return TOdgovorOporavka::Da;
    case QMessageBox::Discard:
        return TOdgovorOporavka::Odbaci;
    default:
        return TOdgovorOporavka::Kasnije;
    }
}

namespace {

const QString FilterProjekta = QStringLiteral("Kvadrelon projekt (*.kvadrelon)");

}  // namespace

std::string TQtAlati::OtvoriProjektDijalog(const std::string& PocetnaMapa)
{
    const QString put = QFileDialog::getOpenFileName(vlasnik.data(), QStringLiteral("Otvori projekt"),
                                                     QString::fromStdString(PocetnaMapa), FilterProjekta);
    return put.isEmpty() ? std::string() : QDir::toNativeSeparators(put).toStdString();
}

std::string TQtAlati::SpremiProjektDijalog(const std::string& PocetnaMapa, const std::string& Ime)
{
    const QString pocetak = QDir(QString::fromStdString(PocetnaMapa)).filePath(QString::fromStdString(Ime));
    const QString put =
        QFileDialog::getSaveFileName(vlasnik.data(), QStringLiteral("Spremi projekt kao"), pocetak, FilterProjekta);
    return put.isEmpty() ? std::string() : QDir::toNativeSeparators(put).toStdString();
}

TDatum TQtAlati::Danas()
{
    const QDate d = QDate::currentDate();
    return TDatum{d.day(), d.month(), d.year()};
}

void TQtAlati::OsvjeziSkicu()
{
    if (skica)
        skica->update();
}

void TQtAlati::PostaviProzor(QWidget* Vlasnik, QWidget* Skica)
{
    vlasnik = Vlasnik;
    skica = Skica;
}
