// Stands in for the desktop's file manager for as long as it lives.
#pragma once

#include <QDesktopServices>
#include <QObject>
#include <QUrl>

namespace vexo::test {

class FileManager : public QObject {
    Q_OBJECT

public:
    FileManager() { QDesktopServices::setUrlHandler("file", this, "open"); }
    ~FileManager() override { QDesktopServices::unsetUrlHandler("file"); }

    Q_INVOKABLE void open(const QUrl& url) { opened.append(url.toLocalFile()); }

    QStringList opened;
};

} // namespace vexo::test
