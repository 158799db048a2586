#include "front/language/language_support.h"
#include "front/language/translatables.h"
#include "front/widgets/controls.h"
#include "front/widgets/layouts.h"
#include "front/widgets/table_model.h"
#include "platform/code_page.h"
#include "platform/folders.h"
#include "tests/front/front_rig.h"

#include <QDialog>
#include <QDir>
#include <QTabWidget>
#include <QTreeWidget>

namespace vexo::test {
namespace {

using namespace front;

struct Units : TableModel {
    explicit Units(QObject* parent) : TableModel("mtUnits", {{"ID", "Unit"}, {"Text"}}, parent) {}
    int rowCount(const QModelIndex&) const override { return 0; }
    QVariant data(const QModelIndex&, int) const override { return {}; }
};

/// A small form with one control of each sort.
class Language : public testing::Test {
protected:
    Language() {
        QDir().mkpath(documentsFolder());
        form.setObjectName("fmMain");
        auto* group = new Group("grpb", "Group");
        edit = group->add("Name:", makeEdit("led"));
        combo = group->add("Kind:", makeCombo("cbx", {"One", "Two"}, 1));
        group->setObjectName("tsSheet");
        tabs->addTab(group, "Sheet");
        tree->setObjectName("tv");
        new QTreeWidgetItem(new QTreeWidgetItem(tree, {"Root"}), {"Leaf"});
        form.setLayout(row({tabs, tree}));
        (new QDialog(&form))->setLayout(row({makeLabel("lbOtherWindow", "English")}));
    }

    QString exported() {
        support.exportToXmlFile(file);
        return decodeText(contentsOf(file));
    }

    void translate(const QString& xml) {
        support.translateFromXmlFile("inRomanian", loadLanguageFile(putFile(file, encodeText(xml))));
    }

    QWidget form;
    QTabWidget* tabs = new QTabWidget;
    QTreeWidget* tree = new QTreeWidget;
    QLineEdit* edit;
    QComboBox* combo;
    Units* units = new Units(&form);
    TErrorMessages errMsg;
    TLangSupport support{form, {&form}, errMsg};
    const QString file = homePath("new/folder/language.xml");
};

TEST_F(Language, TheExportHasTheFilesFormat) {
    const QString xml = exported();
    EXPECT_EQ(xml.left(xml.indexOf("    <msg_DataSaved")).replace("\r\n", "\n"),
              R"(<?xml version="1.0" encoding="windows-1250"?>
<DATABASE>
  <FORM Name="fmMain" childCount="5">
    <tsSheet ID="1" vcl_class="TTabSheet" ownerID="1" childCount="0" inEnglish="Sheet" inRomanian="Sheet"/>
    <led ID="2" vcl_class="TLabeledEdit" ownerID="2" childCount="0" inEnglish="Name:" inRomanian="Name:"/>
    <lb_cbx ID="3" vcl_class="TLabel" ownerID="3" childCount="0" inEnglish="Kind:" inRomanian="Kind:"/>
    <cbx ID="4" vcl_class="TComboBox" ownerID="4" childCount="2" inEnglish="Skip this row, no translation needed." inRomanian="Skip this row, no translation needed.">
      <TComboBox.Item ID="5" ownerID="4" inEnglish="One" inRomanian="One"/>
      <TComboBox.Item ID="6" ownerID="4" inEnglish="Two" inRomanian="Two"/>
    </cbx>
    <tv ID="7" vcl_class="TTreeView" ownerID="7" childCount="2" inEnglish="Skip this row, no translation needed." inRomanian="Skip this row, no translation needed.">
      <TTreeView.Item ID="8" ownerID="7" inEnglish="Root" inRomanian="Root"/>
      <TTreeView.Item ID="9" ownerID="8" inEnglish="Leaf" inRomanian="Leaf"/>
    </tv>
  </FORM>
  <DataModule Name="dataM" childCount="2">
    <mtUnitsID ID="10" vcl_class="mtUnitsID" ownerID="10" childCount="0" inEnglish="Unit" inRomanian="Unit"/>
    <mtUnitsText ID="11" vcl_class="mtUnitsText" ownerID="11" childCount="0" inEnglish="Text" inRomanian="Text"/>
  </DataModule>
  <RESOURCE Name="Errors_And_Messages" childCount="59">
    <msg_allOK ID="12" inEnglish="Operation successfull!" inRomanian="Operation successfull!"/>
)");
}

TEST_F(Language, AnExportKeepsTheTranslationsOfUnchangedTexts) {
    putFile(file, encodeText(
                      exported()
                          .replace(R"(inRomanian="Name:")", R"(inRomanian="Denumire în ţară:")")
                          .replace(R"(inRomanian="Two")", R"(inRomanian="&#537;i doi")")
                          .replace(R"(inRomanian="Sheet")", R"(inRomanian="Foaie")")
                          .replace(R"(inRomanian="Unit")", R"(inRomanian="")")
                          .replace(R"(inRomanian="One")", R"(inRomanian="")")
                          // A later element of the same name and text may hold the translation.
                          .replace(R"(TTreeView.Item ID="9" ownerID="8" inEnglish="Leaf" inRomanian="Leaf")",
                                   R"(TComboBox.Item ID="9" ownerID="8" inEnglish="One" inRomanian="Unu")")));
    tabs->setTabText(0, "Page");

    const QString xml = exported();
    for (const char* kept :
         {R"("Name:" inRomanian="Denumire în ţară:")", R"("Two" inRomanian="&#537;i doi")",
          R"("Page" inRomanian="Page")", R"("Unit" inRomanian="Unit")", R"("One" inRomanian="Unu")"})
        EXPECT_TRUE(xml.contains(kept)) << kept;

    putFile(file, "<DATABASE>");
    EXPECT_EQ(exported(), "<DATABASE>");
    EXPECT_TRUE(FrontRig::errorLog().contains("Exception in method \"exportToXmlFile\":"));
}

TEST_F(Language, ATranslationReachesEverySortOfText) {
    translate(exported().replace("inRomanian=\"", "inRomanian=\"ţ "));

    EXPECT_EQ(tabs->tabText(0), "ţ Sheet");
    EXPECT_EQ(form.findChild<QLabel*>("lbOtherWindow")->text(), "English");
    EXPECT_EQ(edit->parent()->findChild<QLabel*>()->text(), "ţ Name:");
    EXPECT_EQ(combo->currentText(), "ţ One");
    EXPECT_EQ(tree->topLevelItem(0)->child(0)->text(0), "ţ Leaf");
    EXPECT_EQ(units->headerData(0, Qt::Horizontal).toString(), "ţ Unit");
    EXPECT_EQ(errMsg.msgAreUsure, "ţ Are you sure?");
    EXPECT_EQ(FrontRig::errorLog(), "");
}

TEST_F(Language, StrangeElementsArePassedOverAndMessagesGoByPosition) {
    translate(R"(<DATABASE>
        <FORM Name="fmSelect" childCount="1"><tsSheet vcl_class="TTabSheet" inRomanian="Wrong"/></FORM>
        <FORM Name="fmMain" childCount="3">
          <unknown vcl_class="TLabel" inRomanian="Wrong"/>
          <cbx vcl_class="TComboBox" childCount="2"><TComboBox.Item inRomanian="Unu"/></cbx>
          <lb_cbx vcl_class="TLABEL" inRomanian="Tip:"/>
        </FORM>
        <RESOURCE childCount="2"><msgAreUsure inRomanian="Gata"/></RESOURCE>
        <FORM Name="fmMain" childCount="1"><tsSheet vcl_class="TTabSheet" inRomanian="Too late"/></FORM>
      </DATABASE>)");

    EXPECT_EQ(tabs->tabText(0), "Sheet");
    EXPECT_EQ(combo->currentText(), "Two");
    EXPECT_EQ(form.findChild<QLabel*>("lb_cbx")->text(), "Tip:");
    EXPECT_EQ(errMsg.msg_allOK, "Gata");
    EXPECT_TRUE(
        FrontRig::errorLog().contains("Exception in method \"translateFromXmlFile\":TranslateResourses:"));
}

TEST(LanguageAtStart, TheMainFormIsTranslatedAndStillWorks) {
    FrontRig front;
    {
        TfmMain developer(front.dataM, true);
        QSet<QString> names;
        for (const Translatable& control : controlsOf(developer)) {
            EXPECT_FALSE(names.contains(control.name.toLower())) << control.name << " names two controls";
            names.insert(control.name.toLower());
        }
    }
    QByteArray xml = contentsOf(homePath(".local/share/FD Init/ROU_CFG/ZEZ_EVEDORA_LANG_202005.xml"));
    putFile(languageFile(), xml.replace(R"(inRomanian="Device status")", R"(inRomanian="Stare")")
                                .replace(R"(inRomanian="Set date and time")", R"(inRomanian="Scrie")")
                                .replace(R"(inRomanian="Connected to device")", R"(inRomanian="Conectat")"));

    front.logIn();
    EXPECT_EQ(front.statusText(), "Conectat");
    EXPECT_EQ(front.text("bbtnSetDateECR"), "Scrie");
    EXPECT_EQ(
        front.fmMain->fmMain_Currency().findChild<QWidget*>("bbtnSetDateECR")->property("text").toString(),
        "Set date and time");
    front.goTo("Stare");
    EXPECT_EQ(front.activePage(), "tsStatus");
    EXPECT_EQ(front.errorLog(), "");
}

TEST(LanguageAtStart, ADamagedFileIsReportedAndTheProgramStaysEnglish) {
    FrontRig front;
    putFile(languageFile(), "<DATABASE><FORM>");
    front.start();
    EXPECT_TRUE(front.takeMessages().value(0).contains(languageFile()));
    EXPECT_TRUE(front.errorLog().contains("Exception in method \"FormCreate\":"));
    EXPECT_TRUE(front.isEnabled("btnConnect"));
}

} // namespace
} // namespace vexo::test
