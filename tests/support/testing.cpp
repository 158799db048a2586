#include "tests/support/testing.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <array>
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

/// Qt refuses such a call and goes on, so the mistake would show only as a notifier or timer that stays as
/// it was: a socket that is never read again, say. The first covers timers that can't be started or stopped
/// and notifiers that can't be switched, the second parents and children on two threads.
bool tellsOfThreadMistake(QStringView text) {
    constexpr std::array signs = {u"from another thread", u"in a different thread"};
    return std::ranges::any_of(signs, [&](const char16_t* sign) { return text.contains(QStringView(sign)); });
}

QtMessageHandler qtHandler = nullptr;

void failOnThreadMistakes(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (tellsOfThreadMistake(text))
        ADD_FAILURE() << "Qt warned of a thread mistake: " << text;
    qtHandler(type, context, text);
}

} // namespace

void initialise(int& argc, char** argv) {
    qtHandler = qInstallMessageHandler(failOnThreadMistakes);
    qunsetenv("DISPLAY");
    qunsetenv("WAYLAND_DISPLAY");
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    qputenv("LC_ALL", "C.UTF-8");
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new FreshHome);
}

void expectNoThreadMistakes(const QString& output, const QString& program) {
    for (const QStringView line : QStringView(output).split(u'\n'))
        if (tellsOfThreadMistake(line))
            ADD_FAILURE() << program << " warned of a thread mistake: " << line.toString();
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
