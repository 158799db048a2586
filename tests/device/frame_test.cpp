#include "device/frame.h"
#include "tests/simulator/link/frame_codec.h"
#include "tests/support/testing.h"

#include <QList>

namespace vexo {
namespace {

using Result = AnswerDecoder::Result;

constexpr auto type1 = TPacketFormat::protocol_Type1;
constexpr auto type2 = TPacketFormat::protocol_Type2;
constexpr StatusValues someStatus = {0x80, 0x81, 0x82, 0x83, 0x84, 0x85, 0x86, 0x87};

QByteArray answerTo(const FrameId& id, const QByteArray& data) {
    return sim::encodeAnswer(
        {.sequence = id.sequenceNumber, .command = id.command, .data = data, .status = someStatus},
        id.format == type2 ? sim::FrameFormat::Type2 : sim::FrameFormat::Type1);
}

Result decode(const FrameId& id, QByteArrayView bytes) {
    return AnswerDecoder(id).feed(bytes);
}

TEST(Frame, RequestsMatchTheirKnownBytes) {
    const auto hex = [](const FrameId& id, const QByteArray& data) {
        return encodeRequest(id, data).bytes.toHex(' ').toUpper();
    };
    EXPECT_EQ(hex({type2, 0x20, 74}, ""), "01 30 30 32 3A 20 30 30 34 3A 05 30 31 3B 3F 03");
    EXPECT_EQ(hex({type2, 0x21, 90}, "1\t"), "01 30 30 32 3C 21 30 30 35 3A 31 09 05 30 31 3F 3D 03");
    EXPECT_EQ(hex({type1, 0x20, 74}, ""), "01 24 20 4A 05 30 30 39 33 03");
    EXPECT_EQ(hex({type1, 0x20, 300}, ""), hex({type1, 0x20, 44}, ""));
}

TEST(Frame, SequenceNumbersWrapAtTheEndOfTheFormatsRange) {
    EXPECT_EQ(sequenceNumberAfter(0x7F, type1), 0x20);
    EXPECT_EQ(sequenceNumberAfter(0x7F, type2), 0x80);
    EXPECT_EQ(sequenceNumberAfter(0xFF, type2), 0x20);
}

TEST(Frame, AnAnswerDecodesFromAnyPortionsAndMayHoldControlBytes) {
    const QList<std::pair<TPacketFormat, QByteArray>> cases = {
        {type1, ""},
        {type1, QByteArray(212, '\xFF')},
        {type2, "0\t\x16\x15\x01\x04\x05\x03"},
        {type2, QByteArray(65484, '\xFF')},
    };
    for (const auto& [format, data] : cases) {
        const FrameId id{format, 0x7F, 49};
        const QByteArray bytes = "noise" + answerTo(id, data);
        for (const qsizetype portion : {qsizetype(1), qsizetype(7), bytes.size()}) {
            AnswerDecoder decoder(id);
            Result result = Result::NeedMore;
            for (qsizetype at = 0; at < bytes.size(); at += portion) {
                ASSERT_EQ(result, Result::NeedMore);
                QByteArrayView input(bytes.data() + at, std::min(portion, bytes.size() - at));
                result = decoder.feed(input);
            }
            ASSERT_EQ(result, Result::Complete);
            EXPECT_EQ(decoder.frame().data().toByteArray(), data);
            EXPECT_EQ(decoder.status()[5], 0x85);
            EXPECT_EQ(decoder.status()[7], format == type2 ? 0x87 : 0);
        }
    }
}

TEST(Frame, NoAnswerWithOneWrongByteIsAccepted) {
    for (const TPacketFormat format : {type1, type2}) {
        const FrameId id{format, 0x21, 49};
        const QByteArray sound = answerTo(id, "0\t12\t");
        for (qsizetype at = 0; at < sound.size(); ++at) {
            for (int flipped = 1; flipped < 256; ++flipped) {
                QByteArray damaged = sound;
                damaged[at] = char(damaged[at] ^ flipped);
                ASSERT_NE(decode(id, damaged), Result::Complete) << "byte " << at << " xor " << flipped;
            }
        }
    }
}

TEST(Frame, WhatComesInPlaceOfTheAnswerIsToldApart) {
    const FrameId id{type2, 0x21, 49};
    EXPECT_EQ(decode(id, answerTo({type2, 0x20, 49}, "0\t")), Result::Invalid);
    EXPECT_EQ(decode(id, answerTo({type2, 0x21, 49 + 256}, "0\t")), Result::OtherCommand);
    EXPECT_EQ(decode(id, "\x16"), Result::Wait);
    EXPECT_EQ(decode(id, "\x15"), Result::Repeat);
    EXPECT_EQ(decode(id, QByteArray(27999, 'x') + answerTo(id, "")), Result::Complete);
    EXPECT_EQ(decode(id, QByteArray(28000, 'x') + answerTo(id, "")), Result::NoStart);
}

} // namespace
} // namespace vexo
