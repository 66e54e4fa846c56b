// Printing the report: the pages on a printer set to PDF output, and the
// window's "Ispis…" action opening the print preview; in a build without
// the PDF writer (Windows) the action greyed out with the reason.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>

#include "gui/print.h"
#include "gui_pomoc.h"

#if KV_PDF
#include <QPageSize>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTimer>

#include <regex>

#include "../report/pdf_alati.h"
#include "report/pdf.h"
#endif

namespace {

class Ispis : public testing::Test {
protected:
    void SetUp() override
    {
        auto a = std::make_unique<TTestAlati>();
        alati = a.get();
        form = std::make_unique<TForm1>(std::move(a));
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    }

    TTestAlati* alati = nullptr;
    std::unique_ptr<TForm1> form;
};

#if KV_PDF
using namespace pdfalati;

TEST_F(Ispis, PagesOnAPdfPrinterMatchThePdfReport)
{
    KV_TREBA_POPPLER();
    Korisnik::Klikni(*form, "btnProracun");
    TPdfDokument dokument;
    form->Prozor().PripremiIzvjestaj(dokument);
    ASSERT_GE(dokument.BrojStranica(), 1);

    const fs::path m = Mapa("ispis");
    const fs::path ispis = m / "ispis.pdf";
    QPrinter pisac(QPrinter::HighResolution);
    pisac.setOutputFormat(QPrinter::PdfFormat);
    pisac.setOutputFileName(QString::fromStdString(ispis.string()));
    pisac.setPageSize(QPageSize(QPageSize::A4));
    pisac.setFullPage(true);
    ASSERT_TRUE(IspisiDokument(pisac, dokument));

    const fs::path izvjestaj = m / "izvjestaj.pdf";
    Pisi(izvjestaj, dokument.Pdf());
    const std::string info = Izvrsi("pdfinfo " + Navodnici(ispis));
    EXPECT_TRUE(std::regex_search(info, std::regex("Pages: +" + std::to_string(dokument.BrojStranica()) + "\n")))
        << info;
    EXPECT_NE(info.find("(A4)"), std::string::npos) << info;
    // Each printed page carries the report's page: not blank, and about as
    // much ink (the raster comes out lighter than the vector page at 20 dpi).
    for (int i = 1; i <= dokument.BrojStranica(); ++i) {
        const double tiskano = UdioTamnih(ispis, i, m);
        const double pdf = UdioTamnih(izvjestaj, i, m);
        EXPECT_GT(tiskano, 0.005) << "page " << i;
        EXPECT_GT(tiskano, 0.3 * pdf) << "page " << i;
        EXPECT_LT(tiskano, 1.5 * pdf) << "page " << i;
    }
}

TEST_F(Ispis, ActionCalculatesAndOpensThePreview)
{
    auto* a = form->findChild<QAction*>(QStringLiteral("actIspis"));
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->text(), QStringLiteral("Ispis…"));
    EXPECT_TRUE(form->btnIzvjestaj->actions().contains(a));

    int stranica = -1;
    QString naslov;
    QTimer::singleShot(0, [&] {
        auto* d = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
        if (!d)
            return;
        naslov = d->windowTitle();
        if (auto* w = d->findChild<QPrintPreviewWidget*>())
            stranica = w->pageCount();
        d->reject();
    });
    a->trigger();
    EXPECT_EQ(naslov, QStringLiteral("Ispis izvještaja"));
    EXPECT_EQ(stranica, 2);
    // The result was computed on the way, and the window shows it.
    EXPECT_TRUE(form->Prozor().RezultatAktualan());
    EXPECT_FALSE(Korisnik::Tekst(*form, "lblAs1").isEmpty());
    EXPECT_TRUE(alati->Poruke.empty());
}

#else
TEST_F(Ispis, WithoutThePdfWriterTheActionIsGreyedOutWithTheReason)
{
    auto* a = form->findChild<QAction*>(QStringLiteral("actIspis"));
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->text(), QStringLiteral("Ispis…"));
    EXPECT_FALSE(a->isEnabled());
    EXPECT_EQ(a->toolTip(), QString::fromUtf8(PorukaBezIspisa));
    EXPECT_TRUE(a->toolTip().contains(QStringLiteral("programu za obradu teksta")));
    // In the File menu, whose tooltips show.
    auto* datoteka = form->findChild<QMenu*>(QStringLiteral("mnuDatoteka"));
    ASSERT_NE(datoteka, nullptr);
    EXPECT_TRUE(datoteka->actions().contains(a));
    EXPECT_TRUE(datoteka->toolTipsVisible());
    // Ctrl+P does nothing, and says nothing.
    a->trigger();
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_TRUE(alati->Poruke.empty());
}
#endif

}  // namespace
