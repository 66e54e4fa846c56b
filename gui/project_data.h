// "Podaci o projektu…": the dialog with the project's data for the title page
// of the project report.
#pragma once

class QDialog;
class TForm1;

// The dialog over the window, filled with the open project's data; its fields
// are named edGradjevina, edLokacija, edInvestitor, edProjektant,
// edOvlastenje, edOznaka, edRevizija and edDatum. "U redu" hands the fields
// to the project (a date that is not one shows the message and leaves the
// dialog open with what was typed); "Odustani" leaves the data as it was.
// True when the data was taken.
bool UrediPodatkeProjekta(TForm1& Prozor);
