// What a device sends: as raw bytes on the line, and as the data of a sound frame.
#include "common/error_container.h"
#include "common/misc.h"
#include "device/catalogue/answer_parsing.h"
#include "device/catalogue/checks.h"
#include "device/fiscal_device.h"
#include "device/frame.h"
#include "device/secret_fields.h"
#include "models/model_classes.h"
#include "platform/code_page.h"
#include "tests/fuzz/target.h"

#include <QHash>
#include <QtEndian>

namespace vexo::fuzz {
namespace {

using Result = AnswerDecoder::Result;

struct Decoded {
    Result result = Result::NeedMore;
    QByteArray header;
    QByteArray data;
    QByteArray footer;
    StatusValues status{};

    bool operator==(const Decoded&) const = default;
};

Decoded decode(const FrameId& id, QByteArrayView line, qsizetype portionSize) {
    AnswerDecoder decoder(id);
    Result result = Result::NeedMore;
    while (!line.isEmpty() && (result == Result::NeedMore || result == Result::Wait)) {
        const qsizetype offered = std::min(portionSize, line.size());
        QByteArrayView portion = line.first(offered);
        result = decoder.feed(portion);
        line = line.sliced(offered - portion.size());
    }
    const Frame frame = decoder.frame();
    return {.result = result,
            .header = frame.header().toByteArray(),
            .data = frame.data().toByteArray(),
            .footer = frame.footer().toByteArray(),
            .status = result == Result::Complete ? decoder.status() : StatusValues{}};
}

/// An answer is framed like a request whose data ends in the status.
QByteArray answerWith(const FrameId& id, const QByteArray& data) {
    return encodeRequest(id, data + '\x04' + QByteArray(layoutOf(id.format).statusByteCount, '\x80')).bytes;
}

void readFrames(TPacketFormat format, const QByteArray& input) {
    const FrameId id{.format = format, .sequenceNumber = firstSequenceNumber, .command = 49};
    require(decode(id, input, input.size()) == decode(id, input, 1), "portions make no difference");

    const QByteArray data = input.left(200);
    QByteArray answer = answerWith(id, data);
    const Decoded sound = decode(id, answer, answer.size());
    require(sound.result == Result::Complete && sound.data == data, "a sound answer gives its data");

    // Damage in the header may uncover another frame inside the data.
    const qsizetype begin = sound.header.size();
    answer[begin + qsizetype(qHash(input) % (answer.size() - begin))] ^= char(1 << input.size() % 8);
    require(decode(id, answer, answer.size()).result != Result::Complete, "a flipped bit is noticed");
}

class AnswerFrame : public Target {
public:
    AnswerFrame() {
        device_.Misc = &misc_;
        device_.errContainer = &errors_;
        TROU_NS22().setfCore(&device_);
    }

    void run(const QByteArray& input) override {
        readFrames(TPacketFormat::protocol_Type1, input);
        readFrames(TPacketFormat::protocol_Type2, input);
        if (input.size() >= 2)
            readFields(device_.dd.cmds[qFromBigEndian<quint16>(input.data()) % device_.dd.cmds.size()],
                       decodeText(input.sliced(2)));
    }

private:
    static void readFields(const TCommandsItem& command, const QString& answer) {
        require(maskAnswer(command.Value(), answer).size() == answer.size(), "masking keeps the length");
        for (const TParsingCaseType parsing :
             {TParsingCaseType::pct_WithoutParsing, TParsingCaseType::pct_StandartDelimiters,
              TParsingCaseType::pct_BGKLEN_02, TParsingCaseType::pct_BGKLEN_03}) {
            QStringList fields;
            TFDMisc::fillAnswerList(answer, {"\t"}, fields);
            TIOParameters outputs = command.oParams;
            parseAnswer(parsing, answer, fields, outputs);
            for (const TIOItem& output : outputs)
                checkOutput(output);
        }
    }

    TFDMisc misc_;
    TErrContainer errors_;
    TFiscalDevice device_;
};

const bool registered = registerTarget<AnswerFrame>("answer_frame");

} // namespace
} // namespace vexo::fuzz
