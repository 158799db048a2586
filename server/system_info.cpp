#include "server/system_info.h"

#include "platform/computer_facts.h"

#include <QDir>
#include <QGuiApplication>
#include <QHostInfo>
#include <QScreen>
#include <QStandardPaths>
#include <QSysInfo>
#include <QThread>
#include <QVersionNumber>

#include <vector>

namespace vexo {
namespace {

/// Clients read the product type as a field of this width.
constexpr int productTypeWidth = 16;

template <QStandardPaths::StandardLocation location>
QString folder() {
    return QStandardPaths::writableLocation(location);
}

QString autostartFolder() {
    return folder<QStandardPaths::GenericConfigLocation>() + "/autostart";
}

QString sharedMenuFolder() {
    return "/usr/share/applications";
}

template <int segment>
QString kernelVersion() {
    return QString::number(QVersionNumber::fromString(QSysInfo::kernelVersion()).segmentAt(segment));
}

/// The screens belong to the main thread, which never waits for an object's thread, so asking it is safe.
QRectF availableArea() {
    QRectF area;
    const auto read = [&area] {
        if (const QScreen* screen = QGuiApplication::primaryScreen())
            area = screen->availableGeometry();
    };
    QCoreApplication* const application = QCoreApplication::instance();
    if (!qobject_cast<QGuiApplication*>(application))
        return area;
    if (QThread::currentThread() == application->thread())
        read();
    else
        QMetaObject::invokeMethod(application, read, Qt::BlockingQueuedConnection);
    return area;
}

/// The right and bottom edges lie just outside the area.
template <qreal (QRectF::*edge)() const>
QString workArea() {
    const QRectF area = availableArea();
    return area.isNull() ? QString() : QString::number(qRound((area.*edge)()));
}

template <quint64 MemoryFacts::*... amounts>
QString memory() {
    const MemoryFacts facts = memoryFacts();
    return QString::number(((facts.*amounts) + ...));
}

QString swapUsagePercent() {
    const MemoryFacts facts = memoryFacts();
    return QString::number(facts.totalSwap == 0 ? 0
                                                : (facts.totalSwap - facts.freeSwap) * 100 / facts.totalSwap);
}

struct Fact {
    const char* key;
    /// Null where this system has no counterpart.
    QString (*read)() = nullptr;
};

const std::vector<Fact>& facts() {
    static const std::vector<Fact> table{
        {"Folders.AppData", folder<QStandardPaths::GenericDataLocation>},
        {"Folders.Common.AppData", folder<QStandardPaths::GenericDataLocation>},
        {"Folders.Common.Desktop.Directory"},
        {"Folders.Common.Favorites"},
        {"Folders.Common.Files", [] { return QString("/usr/share"); }},
        {"Folders.Common.Programs", sharedMenuFolder},
        {"Folders.Common.Startmenu", sharedMenuFolder},
        {"Folders.Common.Startup", [] { return QString("/etc/xdg/autostart"); }},
        {"Folders.Cookies"},
        {"Folders.Current", QDir::currentPath},
        {"Folders.Desktop", folder<QStandardPaths::DesktopLocation>},
        {"Folders.Desktop.Directory", folder<QStandardPaths::DesktopLocation>},
        {"Folders.Favorites"},
        {"Folders.Fonts", folder<QStandardPaths::FontsLocation>},
        {"Folders.History"},
        {"Folders.InternetCache", folder<QStandardPaths::GenericCacheLocation>},
        {"Folders.Nethood"},
        {"Folders.Personal", folder<QStandardPaths::DocumentsLocation>},
        {"Folders.Printhood"},
        {"Folders.Profile", QDir::homePath},
        {"Folders.ProgramFiles", [] { return QString("/usr/bin"); }},
        {"Folders.Recent"},
        {"Folders.SendTo"},
        {"Folders.StartMenu", folder<QStandardPaths::ApplicationsLocation>},
        {"Folders.Startup", autostartFolder},
        {"Folders.System", [] { return QString("/usr/lib"); }},
        {"Folders.Temp", QDir::tempPath},
        {"Folders.Templates", [] { return userFolder("TEMPLATES"); }},
        {"Folders.Windows"},
        {"Identification.DomainName", QHostInfo::localDomainName},
        {"Identification.IPAddress", localIpAddress},
        {"Identification.LocalComputerName", QSysInfo::machineHostName},
        {"Identification.LocalUserName", userName},
        {"Identification.LocalWorkgroup"},
        // The release and the product type each come from a fixed list of Windows editions.
        {"OS.OSVersion", [] { return QString("Unknown"); }},
        {"OS.Product.ID", [] { return QString::fromLatin1(QSysInfo::machineUniqueId()); }},
        {"OS.Product.Name", QSysInfo::prettyProductName},
        {"OS.Product.Type", [] { return QString("Unknown").leftJustified(productTypeWidth); }},
        {"OS.ServicePackVersion", [] { return QString("0"); }},
        {"OS.Version.Build", kernelVersion<2>},
        {"OS.Version.CSDString"},
        {"OS.Version.Major", kernelVersion<0>},
        {"OS.Version.Minor", kernelVersion<1>},
        {"System.WorkArea.Bottom", workArea<&QRectF::bottom>},
        {"System.WorkArea.Left", workArea<&QRectF::left>},
        {"System.WorkArea.Right", workArea<&QRectF::right>},
        {"System.WorkArea.Top", workArea<&QRectF::top>},
        {"Memory.Free.PageFileMemory", memory<&MemoryFacts::freeSwap>},
        {"Memory.Free.PhysicalMemory", memory<&MemoryFacts::freePhysical>},
        {"Memory.Free.VirtualMemory", memory<&MemoryFacts::freePhysical, &MemoryFacts::freeSwap>},
        {"Memory.Swap.FileSize", memory<&MemoryFacts::totalSwap>},
        {"Memory.Swap.FileUsage", swapUsagePercent},
        {"Memory.Total.PageFileMemory", memory<&MemoryFacts::totalSwap>},
        {"Memory.Total.PhysicalMemory", memory<&MemoryFacts::totalPhysical>},
        {"Memory.Total.VirtualMemory", memory<&MemoryFacts::totalPhysical, &MemoryFacts::totalSwap>},
    };
    return table;
}

} // namespace

QStringList systemInfoKeys() {
    QStringList keys;
    for (const Fact& fact : facts())
        keys << fact.key;
    return keys;
}

QString systemInfo(const QString& key) {
    for (const Fact& fact : facts()) {
        if (fact.read && key.compare(QLatin1String(fact.key), Qt::CaseInsensitive) == 0)
            return fact.read();
    }
    return {};
}

} // namespace vexo
