// "Export JE and SHA validation": checks a Z report, from the device or from a file, against the digest that
// it carries, and saves a valid one.
#pragma once

#include "front/pages/page.h"
#include "front/pages/reports/signed_report.h"
#include "front/pages/reports/transcript.h"

class QLineEdit;

namespace vexo::front {

class ValidationPage : public Page {
public:
    explicit ValidationPage(const PageContext& context);

    void connectionChanged(bool connected) override;

private:
    struct ValidReport {
        SignedReport report;
        QString zNumber;
    };

    void validateFromDevice();
    void validateFromFile();
    void forgetVerdict();
    std::optional<SignedReport> getKLENbyNum(int zNumber);
    Answer readLine();
    void explain(const Answer& failure);
    void handle_EJChanged();
    SignedReport getKLENfromFile(const QString& path);
    void judge(const SignedReport& report, const QString& zNumber);
    void save();

    QLineEdit* ledZreport_;
    Button* bbtnSaveValidZ_;
    QLabel* lbValidRep_;
    QLabel* lbInvalidRep_;
    QLabel* lbZnotFound_;
    /// Of a report from a file: the form in which the file holds it.
    QLabel* lbFileForm_;
    Transcript shown_{"memValidate"};
    std::optional<ValidReport> validated_;
};

} // namespace vexo::front
