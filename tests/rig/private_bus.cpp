#include "tests/rig/private_bus.h"

#include "platform/files.h"
#include "platform/folders.h"
#include "tests/support/testing.h"

#include <QTest>

#include <csignal>
#include <iostream>
#include <sys/prctl.h>
#include <sys/resource.h>

namespace vexo::test {
namespace {

constexpr int patienceMs = 60'000;
constexpr auto addressVariable = "DBUS_SESSION_BUS_ADDRESS";

// With the limits of the session bus's own configuration, under which a message may be as large as D-Bus
// allows.
constexpr auto configuration = R"(<busconfig>
  <type>session</type>
  <listen>unix:path=%1/socket</listen>
  <servicedir>%2/dbus-1/services</servicedir>
  <servicedir>%1</servicedir>
  <limit name="service_start_timeout">120000</limit>
  <limit name="auth_timeout">120000</limit>
  <limit name="max_replies_per_connection">50000</limit>
  <limit name="max_incoming_bytes">1000000000</limit>
  <limit name="max_outgoing_bytes">1000000000</limit>
  <limit name="max_message_size">1000000000</limit>
  <policy context="default">
    <allow own="*"/>
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
  </policy>
</busconfig>
)";

// The bus doesn't tell how a service ended, so a shell in between keeps the record.
constexpr auto launcher = R"(cd "$HOME"
sh -c 'echo $$ >>"%1/started"; exec "%2" --embedding' 2>>"%1/output" &
wait $! 2>/dev/null
echo "$! $?" >>"%1/ended"
)";

} // namespace

QString enginePath() {
    return VEXO_ENGINE;
}

bool eventually(const std::function<bool()>& condition) {
    return QTest::qWaitFor(condition, patienceMs);
}

PrivateBus::PrivateBus(Engine engine) : previousAddress_(qgetenv(addressVariable)) {
    if (engine == Engine::OnDemand)
        installEngine();
    const QString file = putFile(folder_.filePath("bus.conf"),
                                 QString(configuration).arg(folder_.path(), dataFolder()).toUtf8());

    // A test that crashes takes the bus with it, and the engine ends with its bus.
    daemon_.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
    daemon_.setStandardErrorFile(folder_.filePath("bus.log"));
    daemon_.start("dbus-daemon", {"--nofork", "--nosyslog", "--print-address", "--config-file=" + file});
    while (!daemon_.canReadLine())
        if (!daemon_.waitForReadyRead(patienceMs))
            throw std::runtime_error("dbus-daemon did not start: " + daemon_.errorString().toStdString() +
                                     "\n" + linesOf("bus.log").join('\n').toStdString());
    qputenv(addressVariable, daemon_.readLine().trimmed());
}

PrivateBus::~PrivateBus() {
    qputenv(addressVariable, previousAddress_);
    daemon_.terminate();
    daemon_.waitForFinished(patienceMs);
    if (!engineEnds()) {
        ADD_FAILURE() << "The engine outlived its bus.";
        killEngine();
    }
    checkEngineExits();
    expectNoThreadMistakes(engineOutput(), "The engine");
    if (testing::Test::HasFailure() && !engineOutput().isEmpty())
        std::cerr << "The engine wrote:\n" << engineOutput();
}

void PrivateBus::installEngine() {
    const QString script =
        putFile(folder_.filePath("launch"), QString(launcher).arg(folder_.path(), enginePath()).toUtf8());
    putFile(folder_.filePath("org.vexo.Engine.service"),
            QString("[D-BUS Service]\nName=org.vexo.Engine\nExec=/bin/sh '%1'\n").arg(script).toUtf8());
}

qint64 PrivateBus::enginePid() const {
    const QStringList running = runningEngines();
    return running.isEmpty() ? 0 : running.last().toLongLong();
}

void PrivateBus::killEngine(int signal) {
    for (const QString& pid : runningEngines()) {
        killed_.append(pid);
        kill(pid.toInt(), signal);
    }
    EXPECT_TRUE(eventually([this] {
        return std::ranges::none_of(runningEngines(),
                                    [this](const QString& pid) { return killed_.contains(pid); });
    }));
}

void PrivateBus::killEngineOnceAFileReaches(qint64 size) {
    const auto pid = pid_t(enginePid());
    ASSERT_NE(pid, 0);
    killed_.append(QString::number(pid));
    const rlimit noCoreDump{};
    const rlimit fileSize{.rlim_cur = rlim_t(size), .rlim_max = rlim_t(size)};
    ASSERT_EQ(prlimit(pid, RLIMIT_CORE, &noCoreDump, nullptr), 0);
    ASSERT_EQ(prlimit(pid, RLIMIT_FSIZE, &fileSize, nullptr), 0);
}

bool PrivateBus::engineEnds() const {
    return eventually([this] { return runningEngines().isEmpty(); });
}

QString PrivateBus::engineOutput() const {
    return QString::fromUtf8(readFile(folder_.filePath("output")).value_or(""));
}

QStringList PrivateBus::linesOf(const QString& file) const {
    return splitLines(QString::fromUtf8(readFile(folder_.filePath(file)).value_or("")));
}

QStringList PrivateBus::runningEngines() const {
    QStringList pids = linesOf("started");
    for (const QString& line : linesOf("ended"))
        pids.removeOne(line.section(' ', 0, 0));
    return pids;
}

void PrivateBus::checkEngineExits() const {
    // An engine that lost the race for the name to one that was about to retire has done nothing wrong.
    qsizetype excused = engineOutput().count("Another engine is already running");
    for (const QString& line : linesOf("ended")) {
        const int status = line.section(' ', 1, 1).toInt();
        if (status == 0 || killed_.contains(line.section(' ', 0, 0)) || (status == 1 && excused-- > 0))
            continue;
        ADD_FAILURE() << "The engine ended with status " << status << '.';
    }
}

} // namespace vexo::test
