#include "front/widgets/theme.h"

#include <QApplication>
#include <QIcon>
#include <QPainter>
#include <QPalette>
#include <QProxyStyle>

namespace vexo::front {
namespace {

constexpr QColor accent(0x1f, 0x5f, 0xa8);

constexpr const char* styleSheet = R"(
QGroupBox { background: #ffffff; border: 1px solid #d5dae1; border-radius: 5px; }
QGroupBox[titled="true"] { margin-top: 1.6em; font-weight: bold; }
QGroupBox::title { subcontrol-origin: margin; left: 2px; top: 0.2em; color: #3c4858; }
QDialogButtonBox { dialogbuttonbox-buttons-have-icons: 0; }
QDialogButtonBox QPushButton { min-width: 4em; }
QPushButton { padding: 5px 14px; }
[role="primary"]:enabled { background: #1f5fa8; color: #ffffff; border: 1px solid #17497f; border-radius: 3px; }
[role="primary"]:enabled:hover, [role="primary"]:enabled:focus { background: #2a72c4; }
QLabel[role="title"] { color: #1b2a3d; font-size: 15pt; }
QLabel[role="figure"] { font-weight: bold; }
QLabel[role="good"] { color: #1d7a3a; font-size: 13pt; font-weight: bold; }
QLabel[role="bad"] { color: #b3261e; font-size: 13pt; font-weight: bold; }
QStatusBar { border-top: 1px solid #d5dae1; }
QStatusBar::item { border: none; }
#tvMain { background: #e9edf2; border: none; border-right: 1px solid #d5dae1; outline: none; padding: 8px; }
#tvMain::item { padding: 3px 4px; border: none; }
#tvMain::branch { background: #e9edf2; }
#tvMain::item:hover:enabled { background: #dbe3ed; }
#tvMain::item:selected:enabled { background: #1f5fa8; color: #ffffff; }
#tvMain::item:selected:disabled { background: transparent; color: #9aa3ae; }
)";

QIcon badge(const QString& sign, QColor colour) {
    QPixmap picture(128, 128);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawEllipse(picture.rect().adjusted(8, 8, -8, -8));
    QFont font = QApplication::font();
    font.setPixelSize(76);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(picture.rect(), Qt::AlignCenter, sign);
    painter.end();
    return picture;
}

/// Fusion, with message icons in our colours.
class Style : public QProxyStyle {
public:
    Style() : QProxyStyle("Fusion") {}

    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option,
                       const QWidget* widget) const override {
        switch (icon) {
        case SP_MessageBoxInformation:
            return badge("i", accent);
        case SP_MessageBoxQuestion:
            return badge("?", accent);
        case SP_MessageBoxWarning:
            return badge("!", QColor(0xd97a00));
        default:
            return QProxyStyle::standardIcon(icon, option, widget);
        }
    }
};

QPalette lightPalette() {
    QPalette palette(QColor(0xf0f2f5), QColor(0xf5f6f8));
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::AlternateBase, QColor(0xf4f7fa));
    palette.setColor(QPalette::Highlight, accent);
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::BrightText, QColor(0xb3261e));
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        palette.setColor(role, QColor(0x1d2530));
        palette.setColor(QPalette::Disabled, role, QColor(0x9aa3ae));
    }
    palette.setColor(QPalette::Disabled, QPalette::Base, QColor(0xf0f2f5));
    return palette;
}

} // namespace

void applyTheme() {
    QApplication::setStyle(new Style);
    QApplication::setPalette(lightPalette());
    QApplication::setWindowIcon(QIcon(":/front/vexo.png"));
    qApp->setStyleSheet(styleSheet);
}

} // namespace vexo::front
