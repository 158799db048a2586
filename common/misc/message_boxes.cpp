#include "common/misc.h"
#include "platform/message_box.h"

namespace vexo {

void TFDMisc::SetOwner_HWND(QObject* Owner_HWND) {
    owner_ = Owner_HWND;
}

QString TFDMisc::captionOr(const QString& messageCaption) const {
    return messageCaption.isEmpty() ? myMessagesCaption : messageCaption;
}

void TFDMisc::myAlert(const QString& messageText, const QString& messageCaption,
                      TMiscDialogTypes messageType) const {
    if (messageType == TMiscDialogTypes::inf_OkBtn)
        showMessageBox({.text = messageText, .caption = captionOr(messageCaption), .owner = owner_});
}

void TFDMisc::myInformation(const QString& messageText, const QString& messageCaption,
                            TMiscDialogTypes messageType) const {
    if (messageType == TMiscDialogTypes::inf_OkBtn)
        showMessageBox({.text = messageText,
                        .caption = owner_ ? captionOr(messageCaption) : QString(),
                        .icon = MessageBox::Icon::Information,
                        .owner = owner_});
}

int TFDMisc::myQuestion(const QString& messageText, const QString& messageCaption,
                        TMiscDialogTypes messageType) const {
    const auto buttons = messageType == TMiscDialogTypes::qstn_YesNo_FBtn
                             ? MessageBox::Buttons::YesNoDefaultYes
                             : MessageBox::Buttons::YesNoDefaultNo;
    const auto answer = showMessageBox({.text = messageText,
                                        .caption = captionOr(messageCaption),
                                        .icon = MessageBox::Icon::Question,
                                        .buttons = buttons,
                                        .owner = owner_});
    return answer == MessageBox::Answer::Yes ? buttonYes : buttonNo;
}

bool TFDMisc::myQuestion_Boolean(const QString& messageText, const QString& messageCaption,
                                 TMiscDialogTypes messageType) const {
    return myQuestion(messageText, messageCaption, messageType) == buttonYes;
}

void TFDMisc::show_MyAlert(const QString& target_Message) const {
    myAlert(target_Message, {}, TMiscDialogTypes::inf_OkBtn);
}

void TFDMisc::show_MyInfo(const QString& target_Message) const {
    myInformation(target_Message, {}, TMiscDialogTypes::inf_OkBtn);
}

bool TFDMisc::show_MyQuestion_Def_No(const QString& target_Message) const {
    return myQuestion_Boolean(target_Message, {}, TMiscDialogTypes::qstn_YesNo_SBtn);
}

bool TFDMisc::show_MyQuestion_Def_Yes(const QString& target_Message) const {
    return myQuestion_Boolean(target_Message, {}, TMiscDialogTypes::qstn_YesNo_FBtn);
}

} // namespace vexo
