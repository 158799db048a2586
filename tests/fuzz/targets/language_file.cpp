// The front's language file: applied to the real main form, and merged into an export.
#include "front/core/data_module.h"
#include "front/core/errors.h"
#include "front/forms/main_form.h"
#include "front/language/language_support.h"
#include "platform/folders.h"
#include "tests/fuzz/target.h"
#include "tests/support/testing.h"

#include <QFile>

namespace vexo::fuzz {
namespace {

using namespace front;

class LanguageFile : public Target {
public:
    LanguageFile() { emptyForm_.setObjectName("fmMain"); }

    void run(const QByteArray& input) override {
        QDomDocument document;
        try {
            document = loadLanguageFile(test::putFile(path_, input));
        } catch (const Error&) {
            return;
        }
        TLangSupport(form_, {&form_}, dataM_.errMsg).translateFromXmlFile("inRomanian", document);

        // The messages alone show the merge, at a fraction of the whole form's cost.
        TErrorMessages messages;
        TLangSupport(emptyForm_, {}, messages).exportToXmlFile(path_);
        loadLanguageFile(path_);
        QFile::remove(errorLogFile(documentsFolder()));
    }

private:
    TdataM dataM_;
    TfmMain form_{dataM_};
    QWidget emptyForm_;
    const QString path_ = test::homePath("language.xml");
};

const bool registered = registerTarget<LanguageFile>("language_file");

} // namespace
} // namespace vexo::fuzz
