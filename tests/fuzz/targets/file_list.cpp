// The device's list of files for the tax authority, and the places it would have them written to.
#include "server/journal/file_list.h"

#include "tests/fuzz/target.h"
#include "tests/support/testing.h"

#include <QDir>

namespace vexo::fuzz {
namespace {

class FileList : public Target {
public:
    FileList() {
        QDir().mkpath(folder_ + "/in");
        QFile::link(home_, folder_ + "/out");
    }

    void run(const QByteArray& input) override {
        for (const ListedFile& file : parse_FileListXML(input).value_or(QList<ListedFile>())) {
            if (const std::optional<QString> path = pathInFolder(folder_, file.saveAs)) {
                const QString parent = QFileInfo(*path).dir().canonicalPath();
                require(parent == folder_ || parent == folder_ + "/in", "a file stays in the folder");
            }
        }
    }

private:
    const QString home_ = QDir(test::homePath()).canonicalPath();
    const QString folder_ = home_ + "/files";
};

const bool registered = registerTarget<FileList>("file_list");

} // namespace
} // namespace vexo::fuzz
