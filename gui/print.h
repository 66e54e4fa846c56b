// Printing the calculation report: the PDF report's laid-out pages on a
// printer, with Qt's print preview and print dialog.
#pragma once

class QAction;
class QPrinter;
class QString;
class QWidget;
class TForm1;
class TPdfDokument;

// Draws every page of the laid-out document onto the printer, each page
// filling the paper: cairo rasters the page at the printer's resolution
// (at most 300 dpi) and the raster is painted onto the page. False when the
// printer cannot be painted on.
#if KV_PDF
bool IspisiDokument(QPrinter& Pisac, const TPdfDokument& Dokument);
#endif

// Adds the action "Ispis…" (Ctrl+P) to the window and to the context menu
// of its report button. It makes the report as the report button does (the
// calculation run first when the result is not current), shows it in a
// print preview, and prints it through the print dialog. A build without the
// PDF writer (Windows) has the action greyed out, PorukaBezIspisa its tooltip.
QAction* DodajIspis(TForm1& Prozor);
inline constexpr const char* PorukaBezIspisa =
    "Ispis nije dostupan u ovoj izvedbi programa: izvještaj se otvara u programu za obradu teksta, "
    "iz kojeg se ispisuje.";

#if KV_PDF
// Shows the laid-out document in Qt's print preview (over Roditelj, the
// printer's document named ImeDokumenta) and prints it through the print
// dialog.
void PregledIspisa(QWidget& Roditelj, const TPdfDokument& Dokument, const QString& ImeDokumenta);

// "Ispis projekta…": the report of the whole project, as "Izvještaj
// projekta…" writes it, in the print preview. Errors escape to the caller.
void IspisiProjekt(TForm1& Prozor);
#endif
