#include "tests/support/testing.h"

#include <QApplication>

int main(int argc, char** argv) {
    vexo::test::initialise(argc, argv);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
