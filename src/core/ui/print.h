#pragma once
// Printing a window's picture: a printer named after the window (a PDF file
// where the user's files are when the system has no printer), the print
// dialog, then the window's own painting on the chosen printer.
#include <QString>
#include <functional>

class QPrinter;
class QWidget;

namespace core {

enum class PrintResult { Printed, Cancelled, Failed };

// Shows the print dialog for `window`'s document (the PDF file offered is
// `pdfName`) and, once accepted, runs `printOn`; Failed when it returns false.
PrintResult printThroughDialog(QWidget* window, const QString& pdfName,
                               const std::function<bool(QPrinter&)>& printOn);

// Replaces the interactive print dialog (tests): returns whether to print,
// after setting the printer up; an empty one brings the dialog back.
using PrintDialog = std::function<bool(QPrinter&)>;
void setPrintDialogForTesting(PrintDialog dialog);

} // namespace core
