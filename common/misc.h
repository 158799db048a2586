// The utility component that both programs share. Whatever needs no state is static; the operations are
// implemented by theme in misc/. Unless a contract says otherwise they report failure by their result.
#pragma once

#include "common/com_ports.h"
#include "common/misc_types.h"

#include <QObject>
#include <QPointer>
#include <QStringList>

#include <memory>
#include <optional>
#include <span>

class QAbstractItemModel;
class QDateTime;
class QIODevice;
class QProcess;

namespace vexo {

class TFDMisc : public QObject {
public:
    explicit TFDMisc(QObject* parent = nullptr);

    /// The caption of a message box that is given none.
    QString myMessagesCaption;
    TWaitSleepForEvent OnWaitSleepFor;
    TComPortsUsage comPortsUsage;

    static QString Version();

    /// The combo box that `fill_ComPortsCombo` fills, given by its model.
    QAbstractItemModel* comPortsCombo() const;
    void setComPortsCombo(QAbstractItemModel* model);
    /// False, with the box unchanged, when none is linked or there is no port.
    bool fill_ComPortsCombo();

    // Code pages.

    static QString convert_AnsiString_ToWideString(const QByteArray& aStr, int codePage);
    static QString convert_Ansi1251_ToWideString(const AnsiStr_1251& aStr);
    static QByteArray convert_String_ToAnsiString(const QString& sourceString, int codePage);
    static QByteArray convert_WideString_ToAnsiString(const QString& wStr, int codePage);
    static AnsiStr_1251 convert_WideString_ToAnsi1251(const QString& wStr);
    /// These three return the length copied; -1, with nothing copied, when the buffer is too small.
    static int convert_AnsiString_ToPByteArray(const QByteArray& aStr, std::span<char> target);
    static int convert_String_ToPByteArray(const QString& text, int codePage, std::span<char> target);
    static int convert_WideString_ToPByteArray(const QString& wStr, int codePage, std::span<char> target);
    static QByteArray convert_PByteArray_ToAnsiString(QByteArrayView source);
    static QString convert_PByteArray_ToString(QByteArrayView source, int codePage);

    // Hex and bits.

    /// Two lower-case digits.
    static QString byteToHex(quint8 B);
    /// Appends two upper-case digits and a blank.
    static void putByteToHEX(quint8 targetByte, QString& targetString);
    /// Reads the first two characters, a missing one as "0". Other characters than hex digits give some
    /// value, not an error.
    static quint8 hexToByte(QByteArrayView S);
    /// Throws std::invalid_argument for a character that is no hex digit.
    static quint32 HexToLongWord(const QString& text);
    /// The rest of the stream as upper-case hex digits. Throws std::runtime_error when it can't be read.
    static QByteArray convert_Stream_ToAnsiString(QIODevice& Stream, int codePage);
    static QString convert_Stream_ToString(QIODevice& Stream, bool itisLowerCase);
    static void setBitIntoInt(int index, int targetBitValue, int& targetValue);

    // Splitting.

    /// Splits at the one-character delimiters, in either case, and returns the number of fields. Empty
    /// fields are kept, except after the last delimiter.
    static int fillAnswerList(const QString& sourceString, const QStringList& delimiterList,
                              QStringList& targetList);
    /// The text before the delimiter, or all of it when there is none. Deleting takes that text and the
    /// delimiter's first character off the source.
    static QString get_Value_Before(QString& source_String, const QString& target_Delimiter,
                                    bool delete_BeforeDelimiter);
    static QString get_Value_Before(QString& source_String, const QString& target_Delimiter,
                                    bool delete_BeforeDelimiter, const QString& charactersForDelete);
    /// The text before the second delimiter, which stays in the source. When that delimiter is missing
    /// or comes first, the result is the whole source and no data is deleted.
    static QString get_Value_BetweenDelimiters(QString& source_String, bool delete_Delimiter,
                                               bool delete_DataAfterDelimiter,
                                               const QString& delimiter_Value1,
                                               const QString& delimiter_Value2);
    /// The length of the longest delimiter that starts at the position; 0 when none does.
    static int it_IsDelimiter(const QString& source, qsizetype position, const QStringList& delimiters);
    /// What follows each delimiter, up to the next one.
    static QStringList get_Values_AfterDelimiters(const QString& source, const QStringList& delimiters);
    static QString get_FirstValue_AfterDelimiter(const QString& source, const QStringList& delimiters);

    // CSV.

    /// One cell: the value without leading blanks, quoted, and ";". Quotes inside are not doubled.
    static QString csv_This(const QString& inputValue);
    static bool check_For_CSVStandart(const QString& row);
    /// Takes the first cell off the row and returns it without its quotes.
    static QString get_CSV_Value(QString& row);
    /// Returns an error code, and fills the list only on success.
    static int fill_CSV_ToList(const QString& row, QStringList& targetList);
    static int fill_CSV_ToList(const QString& row, const QString& expectedHeader, QStringList& targetList);

    // Text.

    /// Expands bracketed tokens such as "[TAB]", "[\1B]" and "[1B!41]", then "\t", "\n" and "\r".
    static QString prepare_InputForSpecialSymbols(const QString& targetText);
    /// Translates a text that as a whole names a control character ("TAB", "#9", "[LF]"), then "\t", "\n"
    /// and "\r".
    static QString prepare_SpecialSymbol(const QString& targetText);
    /// The index of the first entry equal to the selector, ignoring the case of A to Z; -1 when none is.
    static int StrToCase_FullMatch(const QString& Selector, const QStringList& CaseList);
    /// The index of the first entry that occurs inside the selector; -1 when none does.
    static int StrToCase_PosMatch(const QString& Selector, const QStringList& CaseList);
    /// Adds whole copies of the pad for as long as they fit into `pad_Count` characters.
    static QString padString(const QString& src_Value, const QString& pad_Value, int pad_Count,
                             TPadCase pad_Case);
    /// The path with a final separator; a blank path gets "./".
    static QString checkForPathDelimiter(const QString& targetPath);
    static QString remove_NotDigitSymbols(QString text);
    static QString remove_SubString(QString text, const QString& subString);
    static QString replace_Symbol(QString text, QChar oldSymbol, QChar newSymbol);
    static QByteArray replace_Symbol(QByteArray text, char oldSymbol, char newSymbol);
    static bool check_All_SymbolsAreDigits(const QString& text);
    /// A dot is "." or ",".
    static bool check_ForDot(const QString& text);
    static bool check_ForDotPosition(const QString& text, int decimals);
    static QString set_DotPosition(const QString& digits, int decimals);

    // Passwords.

    static TPasswordScore check_PasswordStrength(const QString& password);
    static bool check_For_DigitSymbols(const QString& text);
    static bool check_For_LowerSymbols(const QString& text);
    static bool check_For_UpperSymbols(const QString& text);
    static bool check_For_SpecialSymbols(const QString& text);

    // Identifiers and checksums. The checksum of a file that can't be read is empty.

    /// 32 upper-case hex digits that never repeat within the process, whatever the arguments.
    static QString get_UnicByMD5_UP(bool toRandomize, quint32 maxRandomValue);
    /// The same in lower case, after a random pause below the given milliseconds.
    static QString get_UnicByMD5(quint32 sleep_MaxValue = 100);
    static QString md5File(const QString& fileName);
    static QString md5Bytes(QIODevice& stream, qint64 offset, SeekOrigin origin);
    static QString md5_LowerCase(const QString& text);
    static QString md5_UpperCase(const QString& text);
    /// "$" and eight upper-case digits.
    static QString GetCRC32(const QString& fileName);
    static QString crc32_LowerCase(const QString& fileName);
    static QString crc32_UpperCase(const QString& fileName);

    // Message boxes. An empty caption stands for `myMessagesCaption`.

    /// The widget that owns the boxes; without one the application's active window does.
    void SetOwner_HWND(QObject* Owner_HWND);
    /// These two show nothing unless the type is `inf_OkBtn`.
    void myAlert(const QString& messageText, const QString& messageCaption,
                 TMiscDialogTypes messageType) const;
    void myInformation(const QString& messageText, const QString& messageCaption,
                       TMiscDialogTypes messageType) const;
    /// `buttonYes` or `buttonNo`; the latter also when there is no display to ask on.
    int myQuestion(const QString& messageText, const QString& messageCaption,
                   TMiscDialogTypes messageType) const;
    bool myQuestion_Boolean(const QString& messageText, const QString& messageCaption,
                            TMiscDialogTypes messageType) const;
    void show_MyAlert(const QString& target_Message) const;
    void show_MyInfo(const QString& target_Message) const;
    bool show_MyQuestion_Def_No(const QString& target_Message) const;
    bool show_MyQuestion_Def_Yes(const QString& target_Message) const;

    // Dates and times.

    /// "2024.03.05"; "_" for an invalid moment.
    static QString Date_ToLogHeader(const QDateTime& DT);
    /// "09:05:07:45"; "_" for an invalid moment.
    static QString Time_ToLogHeader(const QDateTime& DT);
    /// Sets the formats of the whole process.
    static bool set_LocalFormats(QChar tDateSeparator, QChar tTimeSeparator, QChar tDecimalSeparator,
                                 const QString& tShortDateFormat, const QString& tShortTimeFormat,
                                 const QString& tLongDateFormat, const QString& tLongTimeFormat);
    /// Now, as "2024_03_05_14_07_09_123".
    static QString DateAndTimeToFilename();
    static QString get_YearFor_FName();
    static QString get_MonthFor_FName();
    static QString get_DayFor_FName();
    static QString get_HourFor_FName();
    static QString get_MinFor_FName();
    static QString get_SecFor_FName();
    static TDSTPeriod askWindowsForDST();
    static bool itIs_SummerDT();
    /// From 03:00 on the last Sunday of March until 04:00 on the last Sunday of October.
    static bool itIs_SummerDTFor(const QDateTime& moment);
    /// Serves events while it waits in steps of 100 ms, and fires `OnWaitSleepFor` once a second.
    void sleep_ForMSec(quint32 mSec);

    // Folders and files. Every folder ends with a separator.

    static QString ApplicationFolder();
    const QString& PersonalFolder() const { return personalFolder_; }
    const QString& SettingsFolder() const { return settingsFolder_; }
    const QString& LogFolder() const { return logFolder_; }
    const QString& LogFile() const { return logFile_; }
    /// These three create the folder, and keep the former one when that fails.
    bool set_PersonalFolder(const QString& targetFolder, const QString& specificSubFolder);
    bool set_SettingsFolder(const QString& targetFolder, const QString& specificSubFolder);
    bool set_LogFolder(const QString& targetFolder, const QString& specificSubFolder);
    /// Chooses the program's log file in `LogFolder` and creates it when it is missing.
    bool set_LogFile();
    bool log_Text(const QString& text) const;
    QString get_LogFile() const;
    static bool log_TextToFolder(const QString& folder, const QString& fileName, const QString& text);
    static bool force_ThisFolder(const QString& folder);
    /// A blank mask copies every file.
    static bool copy_AllFromTo(const QString& sourceFolder, const QString& targetFolder, const QString& mask);
    static bool delete_FilesFromDir(const QString& folder, const QString& mask);

    // Programs and the computer.

    /// The running program's version, "1.0.12.345".
    static QString get_AppVersionInfo();
    static QString get_AppVersionInfo(QString& Major, QString& Minor, QString& Revision, QString& Build);
    /// Nothing for a file that can't be read. Only the running program's file states a version.
    static std::optional<FileVersionInfo> get_VersionInfo_ForFile(const QString& fileName);
    /// Starts the program in a process group of its own; null when it can't be started. The process lives no
    /// longer than the result.
    static std::unique_ptr<QProcess> startNewProcess(const QString& program, const QStringList& parameters,
                                                     const QString& workingFolder);
    static bool terminateProcess(std::unique_ptr<QProcess> process);
    /// Runs a program, or opens a document with the desktop's program for it; the operation "runas" asks
    /// for administrator rights. A failure is also shown, in Bulgarian or English.
    bool myShellExecute(const QString& operation, const QString& fileName, const QStringList& parameters,
                        const QString& workingFolder, bool wait, bool bgErrorAnswer) const;
    static bool connected_ToInternet();

private:
    QString captionOr(const QString& messageCaption) const;

    QPointer<QObject> comPortsCombo_;
    QPointer<QObject> owner_;
    QString personalFolder_ = "./";
    QString settingsFolder_ = "./";
    QString logFolder_ = "./";
    QString logFile_;
};

} // namespace vexo
