// A settings file as a user may have left it: loaded, changed and saved.
#include "platform/ini_file.h"

#include "server/settings.h"
#include "tests/fuzz/target.h"
#include "tests/support/testing.h"

namespace vexo::fuzz {
namespace {

class Ini : public Target {
public:
    void run(const QByteArray& input) override {
        test::putFile(path_, input);
        const QString foreign = IniFile::load(path_).readString("other", "key");

        TComServer_GlobalSettings settings;
        require(loadSettings(path_, settings), "any file can be loaded");
        settings.ComPort = 77;
        require(saveSettings(path_, settings), "any file can be saved");

        TComServer_GlobalSettings saved;
        loadSettings(path_, saved);
        require(saved.ComPort == 77, "a change is saved");
        require(saved.download_Path == settings.download_Path && saved.BaudRate == settings.BaudRate,
                "the other settings stay");
        require(IniFile::load(path_).readString("other", "key") == foreign, "unknown keys survive");
    }

private:
    const QString path_ = test::homePath("settings.ini");
};

const bool registered = registerTarget<Ini>("ini_file");

} // namespace
} // namespace vexo::fuzz
