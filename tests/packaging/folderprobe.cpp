// Prints the program folder as the program itself sees it.
#include "core/logic/programfolder.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    std::printf("%s\n", qPrintable(core::programFolder()));
    return 0;
}
