#include "tests/support/testing.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <optional>

void PrintTo(const QString& text, std::ostream* out) {
    *out << testing::PrintToString(text.toStdString());
}

void PrintTo(const QByteArray& bytes, std::ostream* out) {
    *out << testing::PrintToString(bytes.toStdString());
}

std::ostream& operator<<(std::ostream& out, const QString& text) {
    return out << text.toStdString();
}

namespace vexo::test {
namespace {

class FreshHome : public testing::EmptyTestEventListener {
public:
    FreshHome() { renew(); }
    void OnTestStart(const testing::TestInfo&) override { renew(); }

private:
    void renew() {
        home_.emplace(QDir::temp().filePath("vexo-test-XXXXXX"));
        if (!home_->isValid())
            qFatal("Can't create a home folder for the test: %s", qPrintable(home_->errorString()));
        const QByteArray path = QFile::encodeName(home_->path());
        qputenv("HOME", path);
        qputenv("XDG_DATA_HOME", path + "/.local/share");
        qputenv("XDG_CONFIG_HOME", path + "/.config");
        qputenv("XDG_CACHE_HOME", path + "/.cache");
        qputenv("XDG_RUNTIME_DIR", path);
    }

    std::optional<QTemporaryDir> home_;
};

} // namespace

void initialise(int& argc, char** argv) {
    qunsetenv("DISPLAY");
    qunsetenv("WAYLAND_DISPLAY");
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    qputenv("LC_ALL", "C.UTF-8");
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new FreshHome);
}

QString homePath(const QString& relative) {
    return QDir::home().filePath(relative);
}

QByteArray contentsOf(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "Can't read " << path << ": " << file.errorString();
        return {};
    }
    return file.readAll();
}

QString putFile(const QString& path, const QByteArray& contents) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(contents) != contents.size())
        ADD_FAILURE() << "Can't write " << path << ": " << file.errorString();
    return path;
}

} // namespace vexo::test
