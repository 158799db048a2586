// "JE reading": reads documents of the electronic journal, saves them, or has the device print them again.
#pragma once

#include "front/pages/page.h"
#include "front/pages/reports/transcript.h"

namespace vexo::front {

class JournalRange;

class JournalPage : public Page {
public:
    explicit JournalPage(const PageContext& context);

    void refresh() override;
    void connectionChanged(bool connected) override;

private:
    struct Operation;

    void readLastZrep();
    void setKLdocType();
    void read();
    void print();
    void run(const Operation& operation);
    void save();

    JournalRange* range_;
    Transcript documents_{"redEJ"};
    /// Named after the range that was read, not after what the edits hold by the time it is saved.
    QString documentsFileName_;
    Button* bbtnStopKLdate_;
    Button* btn_SaveKL_JE_;
};

} // namespace vexo::front
