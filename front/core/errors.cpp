#include "front/core/errors.h"

#include "client/call_error.h"
#include "front/core/dialogs.h"
#include "platform/code_page.h"
#include "platform/files.h"
#include "platform/folders.h"
#include "platform/formats.h"

#include <QDir>

namespace vexo::front {

QString errorLogFile(const QString& folder) {
    return QDir(folder).filePath(programName() + "_LOG.txt");
}

void write_ErrLog(const QString& folder, const QString& text) {
    const QString line = formatDateTime(QDateTime::currentDateTime()) + ':' + text;
    if (const WriteResult written = appendToFile(errorLogFile(folder), encodeText(joinLines({line})));
        !written)
        throw Error(written.error);
}

void logError(const QString& text) {
    try {
        write_ErrLog(documentsFolder(), text);
    } catch (const Error& error) {
        showMessage(error.what());
    }
}

QString exceptionText(const QString& routine, const QString& message) {
    return "Exception in method \"" + routine + "\":" + message;
}

bool logged(const QString& routine, const std::function<void()>& body) {
    try {
        body();
        return true;
    } catch (const InputError&) {
        throw;
    } catch (const client::CallError&) {
        throw;
    } catch (const std::exception& error) {
        logError(exceptionText(routine, error.what()));
        return false;
    }
}

void prefixed(const QString& prefix, const std::function<void()>& body) {
    try {
        body();
    } catch (const InputError&) {
        throw;
    } catch (const Error& error) {
        throw Error(prefix + error.what());
    }
}

} // namespace vexo::front
