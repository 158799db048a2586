// Everything that the front asks the user through a standard window: message boxes and file choosers.
// Both go through presenters, which the program installs and tests replace.
#pragma once

#include "platform/message_box.h"

#include <QString>

#include <functional>
#include <optional>

class QWidget;

namespace vexo::front {

enum class DialogMode { DefaultYes = 0, DefaultNo = 1, OkButton = 2 };

/// These two show nothing unless the mode is `OkButton`.
void MyAlert(QWidget* owner, const QString& text, DialogMode mode, const QString& caption);
void MyInformation(QWidget* owner, const QString& text, DialogMode mode, const QString& caption);
/// `Yes` or `No`; `No`, without asking, for a mode that names no default button.
MessageBox::Answer MyQuestion(QWidget* owner, const QString& text, DialogMode mode, const QString& caption);

/// The configuration tool's information box.
void showInfo(QWidget* owner, const QString& text);
/// A warning captioned "Error".
void showError(QWidget* owner, const QString& text);
/// A box with no icon and the program's own caption.
void showMessage(const QString& text);

struct FileChoice {
    enum class Kind { Open, Save, Folder };

    Kind kind = Kind::Open;
    QString caption;
    QString filter;        ///< "Bitmaps (*.bmp)"
    QString defaultSuffix; ///< without the dot; added to a name that has none
    QString folder;        ///< where the chooser opens
};

/// The chosen path, or nothing when the user cancelled.
std::optional<QString> choosePath(QWidget* owner, const FileChoice& choice);

using PathChooser = std::function<std::optional<QString>(QWidget* owner, const FileChoice&)>;

/// Answers `choosePath` in place of the desktop's dialogs for as long as it lives.
class ScopedPathChooser {
public:
    explicit ScopedPathChooser(PathChooser chooser);
    ~ScopedPathChooser();
    Q_DISABLE_COPY_MOVE(ScopedPathChooser)

private:
    PathChooser previous_;
};

/// The program's presenter of message boxes.
MessageBox::Answer presentMessageBox(const MessageBox& box);

} // namespace vexo::front
