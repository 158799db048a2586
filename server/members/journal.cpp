#include "platform/files.h"
#include "server/cfd_vexo.h"
#include "server/driver.h"
#include "server/journal/documents.h"
#include "server/journal/download.h"

namespace vexo {

QString TCFD_VEXO::download_Path() {
    return driver().dm.settings.download_Path;
}

int TCFD_VEXO::set_Download_Path(const QString& Value) {
    Tdm& dm = driver().dm;
    // No download could go there, and every later object would read it.
    if (!fitsPathLimits(Value))
        return driver().events.reportSavedField(err::invalidFolderPath, SettingsIndex::DownloadPath,
                                                "Settings.Download_Path");
    dm.settings.download_Path = Value;
    return driver().events.reportSavedField(dm.save_Settings(), SettingsIndex::DownloadPath,
                                            "Settings.Download_Path");
}

int TCFD_VEXO::zRange_StartValue() {
    return state_.journal.zReports.first;
}

void TCFD_VEXO::put_zRange_StartValue(int Value) {
    state_.journal.zReports.setFirst(Value);
    driver().events.settingChanged(SettingsIndex::ZRangeStart);
}

int TCFD_VEXO::zRange_EndValue() {
    return state_.journal.zReports.last;
}

void TCFD_VEXO::put_zRange_EndValue(int Value) {
    state_.journal.zReports.setLast(Value);
    driver().events.settingChanged(SettingsIndex::ZRangeEnd);
}

QString TCFD_VEXO::DateRange_StartValue() {
    return state_.journal.firstDate;
}

void TCFD_VEXO::put_DateRange_StartValue(const QString& Value) {
    state_.journal.firstDate = Value;
    driver().events.settingChanged(SettingsIndex::DateRangeStart);
}

QString TCFD_VEXO::DateRange_EndValue() {
    return state_.journal.lastDate;
}

void TCFD_VEXO::put_DateRange_EndValue(const QString& Value) {
    state_.journal.lastDate = Value;
    driver().events.settingChanged(SettingsIndex::DateRangeEnd);
}

int TCFD_VEXO::DocumentNumber_StartValue() {
    return state_.journal.documents.first;
}

void TCFD_VEXO::put_DocumentNumber_StartValue(int Value) {
    state_.journal.documents.setFirst(Value);
    driver().events.settingChanged(SettingsIndex::DocumentNumberStart);
}

int TCFD_VEXO::DocumentNumber_EndValue() {
    return state_.journal.documents.last;
}

void TCFD_VEXO::put_DocumentNumber_EndValue(int Value) {
    state_.journal.documents.setLast(Value);
    driver().events.settingChanged(SettingsIndex::DocumentNumberEnd);
}

TDocumentTypes TCFD_VEXO::JEDocumentType() {
    return state_.journal.documentType;
}

void TCFD_VEXO::put_JEDocumentType(TDocumentTypes Value) {
    if (state_.journal.documentTypeLocked)
        return;
    state_.journal.documentType = Value;
    driver().events.settingChanged(SettingsIndex::DocumentType);
}

int TCFD_VEXO::download_ANAF_ZRange() {
    return JournalDownload(driver()).byZRange();
}

int TCFD_VEXO::download_ANAF_DTRange() {
    return JournalDownload(driver()).byDateRange();
}

int TCFD_VEXO::print_Documents_ByNumbersRange(int& printedDocuments) {
    return processDocuments(driver(), DocumentAction::Print, DocumentRange::Numbers, printedDocuments);
}

int TCFD_VEXO::print_Documents_ByDateRange(int& printedDocuments) {
    return processDocuments(driver(), DocumentAction::Print, DocumentRange::Dates, printedDocuments);
}

int TCFD_VEXO::get_Documents_ByNumbersRange(int& receivedDocuments) {
    return processDocuments(driver(), DocumentAction::Read, DocumentRange::Numbers, receivedDocuments);
}

int TCFD_VEXO::get_Documents_ByDateRange(int& receivedDocuments) {
    return processDocuments(driver(), DocumentAction::Read, DocumentRange::Dates, receivedDocuments);
}

} // namespace vexo
