// At 200 % scaling the windows show the pictures drawn at twice the size,
// at the same places and logical sizes as at 100 % (tst_app_pictures).
#include "shownpictures.h"

int main(int argc, char** argv)
{
    // Before the application exists: the scale applies to every screen.
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication application(argc, argv);
    ShownPicturesTest shown(2);
    return QTest::qExec(&shown, argc, argv);
}

#include "moc_shownpictures.cpp"
