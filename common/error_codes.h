// Names for the error codes that the programs set or test. 0 is success; error_catalogue.h gives the texts.
#pragma once

namespace vexo::err {

inline constexpr int none = 0;

// Generic results.
inline constexpr int general = -1;
inline constexpr int openFailed = -3;
inline constexpr int busy = -5;
inline constexpr int timeout = -6;
inline constexpr int notSupported = -7;
inline constexpr int invalidParameter = -9;
inline constexpr int inputOutput = -10;
inline constexpr int deviceError = -14;
inline constexpr int statusBitsRaised = -23;

// Checks of a command's input parameters.
inline constexpr int inputMissing = -10500;
inline constexpr int inputTooLong = -10502;
inline constexpr int inputTooShort = -10503;
inline constexpr int inputNotInList = -10504;
inline constexpr int inputNotReal = -10505;
inline constexpr int inputCurrencyTooHigh = -10506;
inline constexpr int inputCurrencyTooLow = -10507;
inline constexpr int inputQuantityTooHigh = -10508;
inline constexpr int inputQuantityTooLow = -10509;
inline constexpr int inputNotInteger = -10510;
inline constexpr int inputIntegerTooHigh = -10511;
inline constexpr int inputIntegerTooLow = -10512;

// Checks of a command's answer.
inline constexpr int outputTooLong = -10513;
inline constexpr int outputTooShort = -10514;
inline constexpr int outputNotInList = -10515;
inline constexpr int outputNotReal = -10516;
inline constexpr int outputCurrencyTooHigh = -10517;
inline constexpr int outputCurrencyTooLow = -10518;
inline constexpr int outputQuantityTooHigh = -10519;
inline constexpr int outputQuantityTooLow = -10520;
inline constexpr int outputNotInteger = -10521;
inline constexpr int outputIntegerTooHigh = -10522;
inline constexpr int outputIntegerTooLow = -10523;
inline constexpr int outputMissing = -10524;

// Finding and running a command, and reading CSV rows.
inline constexpr int commandNotFoundByName = -10526;
inline constexpr int commandNotFoundByValues = -10527;
inline constexpr int csvMalformed = -10529;
inline constexpr int csvHeaderRow = -10530;

// The TCP/IP link.
inline constexpr int cannotConnect = -23001;

// Files and frames.
inline constexpr int missingSoh = -33002;

// Scripts.
inline constexpr int scriptSyntax = -33008;
inline constexpr int scriptEmpty = -33009;
inline constexpr int scriptInterrupted = -33010;
inline constexpr int invalidParameterValue = -33012;
inline constexpr int scriptDeviceNotAssigned = -33013;
inline constexpr int scriptMiscNotAssigned = -33014;
inline constexpr int answerIndexOutOfRange = -33015;

// Links between components.
inline constexpr int miscNotAssigned = -33016;
inline constexpr int errorContainerNotAssigned = -33017;
inline constexpr int connectorNotAssigned = -33019;

// Refusals of the automation object.
inline constexpr int deviceNotConnected = -33022;
inline constexpr int deviceStillConnected = -33023;
inline constexpr int invalidFileName = -33024;
inline constexpr int unknownDeviceModel = -33025;
inline constexpr int transportNotSupported = -33026;
inline constexpr int scriptEngineNotSupported = -33027;
inline constexpr int answerNotByProtocol = -33028;
inline constexpr int noFilesForDownload = -33029;
inline constexpr int deleteFileDenied = -33030;
inline constexpr int cancelledByUser = -33031;
inline constexpr int incorrectChecksum = -33032;
inline constexpr int stampNameEmpty = -33033;
inline constexpr int stampNameTooLong = -33034;
inline constexpr int invalidParamIndex = -33036;
inline constexpr int commandNotFound = -33038;
inline constexpr int noInputParams = -33040;
inline constexpr int paramNotFound = -33041;
inline constexpr int noOutputParams = -33042;
inline constexpr int unsupportedDocumentType = -33044;
inline constexpr int fileAccessDenied = -33047;

// The transaction queue.
inline constexpr int transactionHeaderNotFound = -33048;
inline constexpr int headerInWrongState = -33049;
inline constexpr int headersListEmpty = -33051;
inline constexpr int transactionStillExecuting = -33052;
inline constexpr int scriptItemInWrongState = -33053;
inline constexpr int scriptItemWrongValue = -33054;
inline constexpr int answerF = -33055;
inline constexpr int scriptStillExecuting = -33056;
inline constexpr int cannotDeleteOldTransaction = -33057;
inline constexpr int scriptItemNotFound = -33058;
inline constexpr int headerItemNotFound = -33059;
inline constexpr int errorsListEmpty = -33060;
inline constexpr int errorItemNotFound = -33061;
inline constexpr int notEnoughRights = -33062;

// Folders and files of downloads, uploads and the tracking log.
inline constexpr int folderAccessDenied = -43011;
inline constexpr int targetFileMissing = -43012;
inline constexpr int invalidFolderPath = -43076;

// The file log's code for a file or folder that it can't use; it has no text.
inline constexpr int accessDenied = -2147024891;

// Answers of the device.
inline constexpr int deviceInputOutput = -100001;
inline constexpr int deviceNoMoreData = -100003;
inline constexpr int deviceNoRecordsFound = -100005;
inline constexpr int deviceJournalEmpty = -105000;
inline constexpr int deviceCannotDoOperation = -111003;
inline constexpr int devicePaymentInitiated = -111018;
inline constexpr int deviceBadSecondParameter = -112202;

} // namespace vexo::err
