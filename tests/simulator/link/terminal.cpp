#include "tests/simulator/link/terminal.h"

#include "tests/simulator/link/conversation.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <array>
#include <cstdlib>
#include <fcntl.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

namespace vexo::sim {
namespace {

constexpr int openFlags = O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC;

QString unlockedSlaveOf(int master) {
    std::array<char, 64> name{};
    checkSystemCall(::unlockpt(master), "unlocking a pseudo-terminal");
    ::ptsname_r(master, name.data(), name.size());
    return QFile::decodeName(name.data());
}

void pointAt(const QString& link, const QString& target) {
    const QByteArray name = QFile::encodeName(link);
    const QByteArray draft = name + ".new";
    ::unlink(draft);
    checkSystemCall(::symlink(QFile::encodeName(target), draft), "linking the port");
    checkSystemCall(::rename(draft, name), "linking the port");
}

} // namespace

struct Terminal::Pair {
    Pair() {
        termios settings{};
        ::tcgetattr(slave.get(), &settings);
        ::cfmakeraw(&settings);
        ::tcsetattr(slave.get(), TCSANOW, &settings);
        // A real port forgets its exclusive mode with the last close, but this one stays open, so a killed
        // engine would lock out the next. The engine's lock file still keeps a second user away.
        master.onInput = [this] { ::ioctl(slave.get(), TIOCNXCL); };
    }

    Line master{Descriptor(::posix_openpt(openFlags), "creating a pseudo-terminal"), Line::Kind::Terminal};
    QString path = unlockedSlaveOf(master.descriptor());
    /// Held open, or the master would read as hung up whenever the engine has the port closed.
    Descriptor slave{::open(QFile::encodeName(path), openFlags), "opening a pseudo-terminal"};
};

Terminal::Terminal(Responder& responder)
    : pair_(std::make_unique<Pair>()), thread_([this, &responder] {
          do
              converse(responder, pair_->master);
          while (renew());
      }) {}

Terminal::~Terminal() {
    {
        const std::lock_guard lock(mutex_);
        closing_ = true;
        pair_->master.cut();
    }
    thread_.join();
    for (const QString& link : std::as_const(links_)) {
        if (QFile::symLinkTarget(link) == pair_->path)
            QFile::remove(link);
    }
}

QString Terminal::path() const {
    const std::lock_guard lock(mutex_);
    return pair_->path;
}

void Terminal::linkAs(const QString& link) {
    const std::lock_guard lock(mutex_);
    QDir().mkpath(QFileInfo(link).path());
    pointAt(link, pair_->path);
    links_ += link;
}

void Terminal::hangUp() {
    std::unique_lock lock(mutex_);
    const int before = renewals_;
    pair_->master.cut();
    renewed_.wait(lock, [&] { return renewals_ != before; });
}

bool Terminal::renew() {
    const std::lock_guard lock(mutex_);
    if (closing_)
        return false;
    auto fresh = std::make_unique<Pair>();
    for (const QString& link : std::as_const(links_)) {
        if (QFile::symLinkTarget(link) == pair_->path)
            pointAt(link, fresh->path);
    }
    pair_ = std::move(fresh);
    ++renewals_;
    renewed_.notify_all();
    return true;
}

} // namespace vexo::sim
