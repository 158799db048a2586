// The device engine: the one road by which a command reaches a fiscal device. It owns the two connectors and
// the description of the model, whose catalogue is built and searched through it.
#pragma once

#include "device/description.h"
#include "device/link/serial_connector.h"
#include "device/link/tcp_connector.h"
#include "device/opos.h"

#include <QObject>
#include <QPointer>
#include <QStringList>

#include <atomic>
#include <functional>
#include <mutex>
#include <optional>

namespace vexo {

class TErrContainer;
class TFDMisc;

using TCommunicationEvent = std::function<void(const FrameReport& frame)>;
/// `waitMessage` is `waitByte` or `repeatByte`.
using TWaitEvent = std::function<void(quint8 waitMessage)>;
using TStatusChangeEvent = std::function<void()>;

class TFiscalDevice : public QObject {
public:
    explicit TFiscalDevice(QObject* parent = nullptr);
    ~TFiscalDevice() override;

    static constexpr auto VersionS = "1.0.0.0";
    static constexpr int VersionI = 1;

    QPointer<TFDMisc> Misc;
    QPointer<TErrContainer> errContainer;
    /// While true, a status request goes ahead of the next command. Another object's thread sets it when its
    /// own frames have reached this device, through the claim of a connector below, which this outlives.
    std::atomic<bool> firstCommand = true;
    TRS232Connector RS232{*this};
    TTCPIPConnector TCPIP{*this};
    TDeviceDependent dd{this};
    TROPOS OPOS;
    QString ModelName;
    TErrorStyle ErrorStyle = TErrorStyle::errorCode;

    // The events of one attempt, in order. The two frame events need the connector's `Sniffer` active. What
    // a handler throws is dropped: it must not turn an executed command into a failed one.
    TCommunicationEvent OnSendCommand;
    TWaitEvent OnWait;
    TStatusChangeEvent OnStatusChange;
    TCommunicationEvent OnReceiveAnswer;
    /// When set, a frame event is left out, and its texts are never made, unless this says true.
    std::function<bool()> frameEventsWanted;

    /// Attempts per exchange. They carry one sequence number, so the device executes the command once; only
    /// a frame that the device took for a repeat of another link's goes again, under the next number.
    int repeatCount = 2;
    /// Opens a closed port for an exchange, and closes the port after it.
    bool ocoecModeOn = false;
    /// Whether the last status check found an error bit.
    bool errorInStatuses = false;
    /// Ends an exchange that nothing else ends: endless wait bytes, or silence with `exitByTime` off.
    std::chrono::milliseconds exchangeTimeLimit = std::chrono::minutes(15);

    /// The single characters at which answers are split into `answerFieldsList`.
    QStringList delimitersList;
    QStringList answerFieldsList;

    TCommunicationType CommunicationType() const { return communicationType_; }
    TCommunicationType getCommunicationType() const { return communicationType_; }
    /// A type without a connector becomes `ct_Unknown`.
    void setCommunicationType(TCommunicationType type);
    /// The connector of `CommunicationType`; null for `ct_Unknown`.
    Connector* connector();

    /// Sends one command and gives the answer's data. True when a valid answer came without an error bit in
    /// its status. The error container holds the device's own code or that of the failure; 0 always means
    /// that the device executed the command, also when the result is false. Never throws.
    bool customCommand(quint16 CommandValue, const QString& inputText, QString& outputText);
    bool customCommand_cp1251(quint16 CommandValue, const QString& inputText, QString& outputText);

    /// The data of the last answer.
    const QString& text_Output() const { return textOutput_; }

    /// True, inside an event handler, while a command may still be read or repeated. A command given then
    /// returns false and touches nothing, not even the error container; its code is `err::busy`.
    bool busy() const { return busy_; }
    /// Whether the device, having last had a frame of this one's, would take the next frame of `holder` for a
    /// repeat of it. On this one's thread only.
    bool sentLastUnderNextNumberOf(const TFiscalDevice& holder) const {
        return lastSequenceNumber_ == holder.sequenceNumber_;
    }
    /// Whether this one sent its last frame under `sequenceNumber`, or sends its next one under it. On any
    /// thread.
    bool usesSequenceNumber(quint8 sequenceNumber) const {
        return lastSequenceNumber_ == sequenceNumber || sequenceNumber_ == sequenceNumber;
    }
    /// The code of the command that has just returned: `err::busy` if it was refused, else the stored one.
    int commandCode() const;
    /// Whether the connector in use is closed because the device hung up or was unplugged.
    bool linkLost();

    /// 0 when both linked components are there; otherwise shows a message box and gives the code.
    int check_Components();
    /// Stores the code in the error container, if there is one.
    void storeCode(int code);

    /// Chooses the frame format and starts the status table afresh.
    bool set_PacketFormat(TPacketFormat packetFormat);

    /// Writes bytes, given as pairs of hex digits, without a frame, and gives what comes back until the line
    /// falls silent.
    bool rawExchange(const QString& hexRequest, QByteArray& answer);
    /// Like `rawExchange`; a first byte 29h is followed by the count of the other bytes, high byte first.
    bool ba_SumUp3G(const QString& hexRequest, QByteArray& answer);

    // Building the catalogue. A new command is `dd.cmds.back()`.

    bool add_DDCommand(int tempCmd, int tempVariant, int tempVersion, const QString& group_Name,
                       const QString& HumanName_3, bool VisibleForExport);
    bool add_DDCommand(int tempCmd, const QString& group_Name, const QString& HumanName_3,
                       bool VisibleForExport);
    bool add_DDCommand(int tempCmd, int tempVariant, int tempVersion, const QString& HumanName_2 = {});

    static bool add_DDParam(TCommandsItem* targetCommand, TParamCase parameter_Type, TIOItem parameter);
    static bool add_DDParam_R(TCommandsItem* targetCommand, TParamCase parameter_Type, TIOItem parameter);
    /// These two put the delimiter before the parameter.
    static bool add_DDP_FirstR(TCommandsItem* targetCommand, TParamCase parameter_Type, TIOItem parameter);
    static bool add_DDP_NextR(TCommandsItem* targetCommand, TParamCase parameter_Type, TIOItem parameter);

    /// Adds an allowed value to the list's last parameter, provided it has that name.
    static bool add_EnumValue(TCommandsItem* targetCommand, TParamCase parameter_Type,
                              const QString& parameterName, const QString& enumValue);
    static bool add_ErrorCode(TCommandsItem* myCmd);
    static bool add_AdditionalDelimiter(TCommandsItem* myCmd, const QString& Value);

    // Entries of command 255, which reads or writes one device variable. Reads and writes are numbered
    // apart, from 1. A negative index leaves a read's index empty and fails a write.

    bool add_Read_255_ErrCode_ex01(bool VisibleForExport, const QString& group_Name,
                                   const QString& variable_Name, int index, TParameterType output_Type,
                                   const QString& output_LowLimit, const QString& output_UpperLimit);
    bool add_Read_255_ErrCode(const QString& variable_Name, int index, TParameterType output_Type,
                              const QString& output_LowLimit, const QString& output_UpperLimit,
                              bool check_OutputForPresence);
    bool add_Read_255_ErrStatus(const QString& variable_Name, int index, TParameterType output_Type,
                                const QString& output_LowLimit, const QString& output_UpperLimit,
                                bool check_OutputForPresence);

    /// `checks` holds the value's type, limits, lengths and check set.
    bool add_Write_255_ErrCode_ex01(bool VisibleForExport, const QString& group_Name,
                                    const QString& variable_Name, int variable_Index,
                                    const QString& variable_Value, const TParamAttribute& checks);
    bool add_Write_255(const QString& variable_Name, int variable_Index, const QString& variable_Value,
                       const TParamAttribute& checks);
    bool add_Write_255_ErrStatus(const QString& variable_Name, int variable_Index,
                                 const QString& variable_Value, const TParamAttribute& checks);

    bool add_PCR(const QString& t_UnicCode, const QString& t_Name, TKorvel_ItIsType t_ItIs,
                 TMayUseAfter t_MayUseAfter, TRWType t_ReadWriteType, TPacValueType t_ValueType,
                 const QString& t_Value, int t_SourceIndex_1, int t_SourceIndex_2, const QString& t_Version);
    /// The value decides the table: a whole number, else a Boolean or any other number, else a text.
    bool opos_AddProperties(int tDCode, const QString& tName, const QString& tValue, const QString& tVersion,
                            TMayUseAfter tUseAfter, TRWType tMutability);

    void clear_DDCommands();
    void clear_PCRs();
    void oposProperties_Clear();

    /// Adds the frame format's field delimiter to `delimitersList`, unless it is there.
    bool add_DefaultDelimiters();
    /// Leaves the frame format's field delimiter alone in `delimitersList`.
    void resetDelimiters();

    // Searching the catalogue: the first match, or null with the code stored.

    /// By any of the three names.
    TCommandsItem* find(const QString& command_Name);
    TCommandsItem* find(int command_Value, quint16 command_Variant, quint16 command_Version);
    TCommandsItem* findBy_HumanName_1(const QString& command_Name);
    TCommandsItem* findBy_HumanName_2(const QString& command_Name);
    TCommandsItem* findBy_HumanName_3(const QString& command_Name);
    bool findAndExecute(const QString& command_Name);
    bool findAndExecute(int command_Value, quint16 command_Variant, quint16 command_Version);

private:
    friend class Exchange;

    bool runCommand(quint16 command, const QString& input, QString& output, int codePage);
    bool needsPrelude() const;
    bool exchangeUnframed(const QByteArray& request, QByteArray& answer);

    std::recursive_mutex lock_;
    bool busy_ = false;
    TCommunicationType communicationType_ = TCommunicationType::ct_RS232;
    /// The number of the next frame.
    std::atomic<quint8> sequenceNumber_ = firstSequenceNumber;
    /// That of the last frame sent; before the first, 0, which no frame carries. Other objects' threads read
    /// both, as `usesSequenceNumber`.
    std::atomic<quint8> lastSequenceNumber_ = 0;
    /// Sequence numbers spent since the last valid answer.
    qint64 unansweredFrames_ = 0;
    QString textOutput_;
    quint16 variableReadCount_ = 0;
    quint16 variableWriteCount_ = 0;
};

} // namespace vexo
