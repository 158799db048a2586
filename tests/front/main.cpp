#include "front/widgets/theme.h"
#include "tests/support/testing.h"

#include <QApplication>

int main(int argc, char** argv) {
    vexo::test::initialise(argc, argv);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qunsetenv("VEXO_OPERATOR_PASSWORD");
    const QApplication application(argc, argv);
    vexo::front::applyTheme();
    return RUN_ALL_TESTS();
}
