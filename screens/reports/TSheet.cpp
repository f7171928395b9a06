#include "screens/reports/TSheet.h"

#include "screens/reports/Texts.h"
#include "platform/ProgramLauncher.h"
#include "platform/forms/Look.h"
#include "screens/reports/TextBox.h"

#include <QPlainTextEdit>
#include <QPushButton>

namespace {

// The spreadsheet program and the workbook are fixed places on the user's
// machine, not derived from where the program is installed.
const QString spreadsheetProgram = "C:\\MSOffice\\Excel\\Excel.exe";
const QString spreadsheetFolder = "C:\\MSOffice\\Excel";
const QString workbook = "C:\\Progra~1\\Brantell\\Quillo~1\\Draftday.xls";

DetachedProcessLauncher systemLauncher;

} // namespace

TSheet::TSheet() : TForm("Sheet", "About the Spreadsheet"), m_launcher(&systemLauncher)
{
    setWindowPlacement(Placement::Maximized, QRect(187, 104, 435, 300));
    setClientColor(Look::buttonFace);
    setClientSize(625, 401);

    Memo1 = place(createTextBox(client(), Texts::spreadsheet(), 16, TextBoxScrollBars::None), "Memo1",
                  {24, 24, 433, 377});
    Button1 = place(new QPushButton("Main Menu", client()), "Button1", {472, 112, 153, 41});
    Button2 = place(new QPushButton("Launch the Spreadsheet", client()), "Button2", {472, 176, 153, 41});
    Memo2 = place(createTextBox(client(), Texts::spreadsheetNote(), 11, TextBoxScrollBars::None), "Memo2",
                  {472, 224, 153, 81});

    onClick(Button1, [this] { Button1Click(); });
    onClick(Button2, [this] { Button2Click(); });
    Memo1->setFocus();
}

void TSheet::Button1Click() { Close(); }

void TSheet::Button2Click()
{
    // Whether it started is not our concern: the note beside the button tells
    // the user to start the spreadsheet by hand when this does nothing.
    m_launcher->start(spreadsheetProgram, {workbook}, spreadsheetFolder);
}
