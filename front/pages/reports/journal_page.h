// "JE reading": reads documents of the electronic journal, saves them, or has the device print them again.
#pragma once

#include "front/pages/page.h"
#include "front/pages/reports/journal_range.h"
#include "front/pages/reports/transcript.h"

namespace vexo::front {

class JournalPage : public Page {
public:
    explicit JournalPage(const PageContext& context);

    void refresh() override;
    void connectionChanged(bool connected) override;

private:
    struct Operation;
    /// What a read or a print was given, and how far it got when it stopped before the end.
    struct Run {
        ChosenRange range;
        QString incomplete;
        std::optional<int> wholeDocuments;

        /// Empty for a run that did all or nothing.
        QString whatIsMissing() const;
    };

    void readLastZrep();
    void setKLdocType();
    void read();
    void print();
    Run run(const Operation& operation);
    void save();

    JournalRange* range_;
    Transcript documents_{"redEJ"};
    /// Saved under the range that was read, not under what the edits hold by the time it is saved.
    Run read_;
    Button* bbtnStopKLdate_;
    Button* btn_SaveKL_JE_;
};

} // namespace vexo::front
