/*
 * Runs one print: a high-resolution printer titled after the window, aimed at a PDF file at
 * FileDialog's save path when no printer is installed, then the test hook or a real QPrintDialog
 * decides whether to go on. The hook is a function-local static that setPrintDialogForTesting
 * overwrites; while it is empty the real dialog is shown.
 */
#include "core/ui/print.h"

#include "core/ui/filedialog.h"

#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QWidget>

namespace core {

namespace {

PrintDialog& printDialogForTesting()
{
    static PrintDialog dialog;
    return dialog;
}

} // namespace

void setPrintDialogForTesting(PrintDialog dialog)
{
    printDialogForTesting() = std::move(dialog);
}

PrintResult printThroughDialog(QWidget* window, const QString& pdfName,
                               const std::function<bool(QPrinter&)>& printOn)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(window->windowTitle());
    if (QPrinterInfo::availablePrinters().isEmpty()) {
        // No printer: the dialog offers a PDF file where the user's files are.
        FileDialog where;
        where.Filter = QStringLiteral("PDF|*.pdf");
        where.FileName = pdfName;
        printer.setOutputFileName(where.startPath(FileDialog::Mode::Save));
    }
    bool accepted = false;
    if (printDialogForTesting()) {
        accepted = printDialogForTesting()(printer);
    } else {
        QPrintDialog dialog(&printer, window);
        accepted = dialog.exec() == QDialog::Accepted;
    }
    // A cancel returns before printOn, so nothing is drawn.
    if (!accepted)
        return PrintResult::Cancelled;
    return printOn(printer) ? PrintResult::Printed : PrintResult::Failed;
}

} // namespace core
