// "FM reports": prints the fiscal memory's report of a period or of a range of Z reports, or reads it so that
// it can be saved.
#pragma once

#include "front/pages/page.h"
#include "front/pages/reports/transcript.h"

class QComboBox;

namespace vexo::front {

class FiscalMemoryPage : public Page {
public:
    explicit FiscalMemoryPage(const PageContext& context);

    void connectionChanged(bool connected) override;

private:
    struct SheetNames;

    /// One of the two sub-pages, which differ in how the range is given.
    struct Sheet {
        Command command;
        Transcript report;
        /// The report ended as the device ends it, so it may be saved.
        bool whole = false;
        /// The range of the report, for the name of its file.
        QString rangeRead;
        /// The start and the end, as the device takes them.
        std::function<QStringList()> range;
        std::function<QString()> rangeInName;
        QComboBox* type = nullptr;
        Button* saveMf = nullptr;
        Button* saveRtf = nullptr;
    };

    QWidget* makeSheetByDate();
    QWidget* makeSheetByNumber();
    QWidget* completeSheet(Sheet& sheet, Group* inputs, const SheetNames& names);
    Answer requestReport(const Sheet& sheet, int shortOption);
    void readReport(Sheet& sheet);
    void offerSaving();

    Sheet byDate_;
    Sheet byNumber_;
    /// The report read last on either sub-page, which is what both save as ".mf".
    QStringList lastFM_read_strLst;
};

} // namespace vexo::front
