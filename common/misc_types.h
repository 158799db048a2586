// The types in the signatures of the utility component TFDMisc.
#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

class QObject;

namespace vexo {

/// Bytes that are text in code page 1251.
using AnsiStr_1251 = QByteArray;

using TWaitSleepForEvent = std::function<void(QObject* Sender, quint32 mSec)>;

enum class TMiscDialogTypes { qstn_YesNo_FBtn, qstn_YesNo_SBtn, inf_OkBtn };
enum class TPadCase { pcLeft, pcRight, pcCenter };
enum class TPasswordScore { ps_Blank, ps_VeryWeak, ps_Weak, ps_Medium, ps_Strong, ps_VeryStrong };
enum class TDSTPeriod { tzi_Unknown, tzi_NotAvailable, tzi_NotDST, tzi_DST };
enum class SeekOrigin { beginning, current, end };

/// The results of `TFDMisc::myQuestion`.
inline constexpr int buttonYes = 6;
inline constexpr int buttonNo = 7;

struct FileVersionInfo {
    QString md5;
    /// Four numbers joined by ".". Empty, like the description, when the file states none.
    QString version;
    QString description;
};

} // namespace vexo
