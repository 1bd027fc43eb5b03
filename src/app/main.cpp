#include "app/suite.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Torvane"));
    app::Suite suite;
    suite.start();
    return QApplication::exec();
}
