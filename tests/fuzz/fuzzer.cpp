// What libFuzzer calls in a program that holds a single target.
#include "tests/fuzz/target.h"
#include "tests/support/testing.h"

#include <QApplication>

namespace {

vexo::fuzz::Target* target = nullptr;

} // namespace

// libFuzzer leaves by exit(), where Qt's own statics may go first, so neither object is ever destroyed.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    vexo::test::initialise(*argc, *argv);
    // This platform loads no fonts, which would count as leaked.
    qputenv("QT_QPA_PLATFORM", "minimal");
    new QApplication(*argc, *argv);
    target = vexo::fuzz::targets().begin()->second().release();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    target->run(QByteArray(data, qsizetype(size)));
    return 0;
}
