#include "front/forms/navigation.h"
#include "front/language/translatables.h"
#include "front/pages/page.h"
#include "tests/front/front_rig.h"

#include <QLineEdit>
#include <QTreeWidget>

namespace vexo::test {
namespace {

class Navigation : public testing::TestWithParam<const char*>, public LoggedInFront {
protected:
    Navigation() : LoggedInFront(GetParam()) {}

    std::span<const front::Node> nodes() const { return front::nodesOf(dataM.link.profile()); }
};

INSTANTIATE_TEST_SUITE_P(BothForms, Navigation, testing::Values("KT-71", "NS-37"));

QString longer(const QString& caption) {
    return caption + caption.left(caption.size() / 2);
}

/// Half as long again, as in Romanian. The tree widens to its captions at the next login.
void lengthenCaptions(QWidget& form) {
    for (const front::Translatable& control : front::controlsOf(form)) {
        if (control.setText)
            control.setText(longer(control.text));
        if (control.setItems && control.kind == "TTreeView") {
            QList<front::ListItem> nodes = control.items;
            for (front::ListItem& node : nodes)
                node.text = longer(node.text);
            control.setItems(nodes);
        }
    }
}

bool isCut(const QWidget& control) {
    const auto* edit = qobject_cast<const QLineEdit*>(&control);
    if (!edit || edit->echoMode() != QLineEdit::Normal)
        return false;
    constexpr int textMargins = 4;
    return edit->fontMetrics().horizontalAdvance(edit->text()) > edit->contentsRect().width() - textMargins;
}

/// The names of the controls that lie outside the part of the page that the window shows, or are too narrow
/// for what they show.
QStringList outOfSight(const QWidget& page) {
    const QWidget& visible = *page.parentWidget();
    QStringList hidden;
    for (const QWidget* child : page.findChildren<QWidget*>()) {
        const QRect place(child->mapTo(&visible, QPoint()), child->size());
        if (child->isVisibleTo(&page) && (!visible.rect().contains(place) || isCut(*child)))
            hidden.append(child->objectName().isEmpty() ? child->metaObject()->className()
                                                        : child->objectName());
    }
    return hidden;
}

TEST_P(Navigation, EveryPageFitsTheSmallestDisplayWithLongerCaptionsAndReadsWithoutTrouble) {
    logOut();
    lengthenCaptions(*fmMain);
    lengthenCaptions(fmMain->fmMain_Currency());
    logIn();
    ASSERT_LE(form().width(), 1024);
    ASSERT_LE(form().height(), 768);

    for (const front::Node& node : nodes()) {
        goTo(longer(node.caption));
        EXPECT_EQ(activePage(), node.page);
        EXPECT_EQ(outOfSight(*form().activePage()), QStringList()) << node.page;
    }
    EXPECT_EQ(takeMessages(), QStringList());
    EXPECT_EQ(errorLog(), "");
}

TEST_P(Navigation, TheTreeIsGreyedWithABusyCursorWhileAnActionRunsAndComesBackAfterIt) {
    auto& tree = find<QTreeWidget>("tvMain");
    const auto looks = [&tree] { return std::pair(tree.isEnabled(), tree.viewport()->cursor().shape()); };
    std::pair<bool, Qt::CursorShape> reading;
    sim::Hold hold = device.next(62).hold();
    when([&hold] { return hold.reached(); },
         [&] {
             reading = looks();
             hold.release();
         });
    goTo("Date and time");
    EXPECT_EQ(reading, std::pair(false, Qt::BusyCursor));
    EXPECT_EQ(looks(), std::pair(true, Qt::ArrowCursor));
    EXPECT_TRUE(tree.hasFocus());

    std::pair<bool, Qt::CursorShape> failing;
    dataM.actions.run("test", [&] {
        failing = looks();
        throw std::runtime_error("broken");
    });
    EXPECT_EQ(failing, std::pair(false, Qt::BusyCursor));
    EXPECT_EQ(looks(), std::pair(true, Qt::ArrowCursor));
    EXPECT_TRUE(tree.hasFocus());
}

TEST_P(Navigation, TheClientVersionWithholdsTheServicePages) {
    dataM.ClientVer = true;
    QStringList withheld;
    for (const front::Node& node : nodes()) {
        goTo("Connect");
        goTo(node.caption);
        if (activePage() == "tsClientVersion")
            withheld.append(node.caption);
    }
    EXPECT_EQ(withheld, dataM.link.isCurrencyPrinter()
                            ? (QStringList{"VATs", "Fiscalization", "Service settings"})
                            : (QStringList{"Fiscalization", "Service settings", "Anaf upload"}));
}

TEST_P(Navigation, TheStatusPageShowsTheBitsOfTheLastAnswerWithTheModelsOwnTexts) {
    device.setStatusBit(2, 1);
    click("mmRefresh");
    device.clearRecords();
    goTo("Device status");
    EXPECT_TRUE(device.commands().isEmpty());
    EXPECT_TRUE(isTicked("chbx_S2_1"));
    EXPECT_TRUE(isTicked("chbx_S5_3"));
    click("chbx_S1_2");
    EXPECT_FALSE(isTicked("chbx_S1_2"));

    for (quint8 byte = 0; byte < 8; ++byte)
        for (quint8 bit = 0; bit < 8; ++bit)
            EXPECT_EQ(text(QString("chbx_S%1_%2").arg(byte).arg(bit)),
                      dataM.link.CSFP_ROU.get_SBit_Description(byte, bit));
}

} // namespace
} // namespace vexo::test
