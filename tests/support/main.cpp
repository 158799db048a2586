#include "tests/support/testing.h"

#include <QCoreApplication>

int main(int argc, char** argv) {
    vexo::test::initialise(argc, argv);
    const QCoreApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
