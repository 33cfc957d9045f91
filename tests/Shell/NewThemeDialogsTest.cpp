#include "Data/DataFolderNames.h"
#include "Platform/Prompter.h"
#include "Platform/StringTable.h"
#include "Project/CreateTheme.h"
#include "Project/SelectType.h"
#include "Support/TempFolder.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace names = DataFolderNames;

namespace {

const std::filesystem::path kData = VELUNOR_DATA_FOLDER;

QStringList Items(const QListWidget& list)
{
    QStringList items;
    for (int i = 0; i < list.count(); ++i)
        items << list.item(i)->text();
    return items;
}

void Type(QLineEdit& edit, const QString& text)
{
    edit.setText(text);
    emit edit.textEdited(text);
}

} // namespace

TEST(NewThemeChoicesTest, PicturesFitThePreviewAndNamesFitTheLocation)
{
    struct Fit {
        PixelSize picture;
        PixelSize shown;
    };
    for (const Fit& c : {Fit {{300, 200}, {150, 100}}, Fit {{100, 120}, {100, 120}}, Fit {{150, 300}, {100, 200}},
                         Fit {{400, 400}, {150, 150}}, Fit {{0, 10}, {0, 0}}})
        EXPECT_EQ(FitPreviewPicture(c.picture), c.shown) << c.picture.width << "x" << c.picture.height;

    EXPECT_EQ(ProjectNameLimit(std::string(200, 'a')), 24);
    EXPECT_EQ(ProjectNameLimit(std::string(400, 'a')), 1) << "a long location never gives a negative limit";
    EXPECT_EQ(ProjectNameLimit("/home/ä/"), 120) << "counted in characters";
}

TEST(NewThemeChoicesTest, ShowcasesAndTheirFolders)
{
    EXPECT_EQ(ShowcaseNames(PROJECT_NONTOUCH),
              (std::vector<std::string> {"Default", "Bear", "GreenCaterpillar", "Halloween", "Sea"}));
    EXPECT_EQ(ShowcaseNames(PROJECT_ORMO_2X).size(), 6u);
    EXPECT_EQ(ShowcaseFolder(kData, PROJECT_FEATURE_TOUCH, {240, 400}, 0, true),
              kData / "Showcase" / "Pallatix3.0" / "240X400" / "Default_KEL3");
    EXPECT_EQ(ShowcaseFolder(kData, PROJECT_FEATURE_TOUCH, {240, 400}, 1, true).filename(), "Lattice");
    EXPECT_EQ(ShowcaseFolder(kData, PROJECT_ORMO_1X, {480, 800}, 0, false).filename(), "Default");
    EXPECT_TRUE(ShowcaseFolder(kData, PROJECT_NONTOUCH, {240, 320}, 5, false).empty());
}

TEST(NewThemeDialogsTest, EachFamilyListsItsOwnVisibleModels)
{
    const std::filesystem::path base = kData / names::kDataBase;
    CCreateTheme touch(PROJECT_FEATURE_TOUCH, kData, base, "/tmp/");
    CCreateTheme ormo1(PROJECT_ORMO_1X, kData, base, "/tmp/");
    CCreateTheme ormo2(PROJECT_ORMO_2X, kData, base, "/tmp/");
    EXPECT_TRUE(Items(touch.ModelList()).contains("QZ-M7781(Tamblo)"));
    for (const QString& model : Items(ormo1.ModelList()))
        EXPECT_FALSE(Items(touch.ModelList()).contains(model)) << model.toStdString();
    EXPECT_GT(ormo1.ModelList().count(), 0);
    EXPECT_EQ(Items(ormo2.ModelList()), (QStringList {"QZ-W5600(Nimbo)", "QZ-W6700(Sirel)", "QZ-W8900(Aster)"}));
}

TEST(NewThemeDialogsTest, AModelBringsItsShowcasesAndANameMakesTheChoice)
{
    CScriptedPrompter prompter;
    CScopedPrompter prompts(prompter);
    TempFolder location;
    CCreateTheme dialog(PROJECT_NONTOUCH, kData, kData / names::kDataBase, location.Path());
    EXPECT_FALSE(dialog.NameEdit().isEnabled());
    dialog.ModelList().setCurrentRow(0);
    EXPECT_EQ(dialog.ShowcaseIndex(), 0) << "the first showcase is chosen with the model";
    EXPECT_EQ(dialog.ShowcaseList().count(), 5);
    EXPECT_TRUE(dialog.NameEdit().isEnabled());
    EXPECT_FALSE(dialog.OkButton().isEnabled());
    EXPECT_FALSE(dialog.Preview().isNull()) << "the showcase's main menu";

    Type(dialog.NameEdit(), "1Bears");
    EXPECT_EQ(dialog.NameEdit().text(), "Bears");
    ASSERT_EQ(prompter.AskedPrompts().size(), 1u);
    EXPECT_EQ(prompter.AskedPrompts()[0].text, ResourceString(4934));
    EXPECT_TRUE(dialog.OkButton().isEnabled());

    dialog.NameEdit().setText("Bears:Cubs"); // pasted, never typed
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Rejected) << "the whole name is checked on OK";
    EXPECT_EQ(dialog.NameEdit().text(), "BearsCubs");
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);

    const NewProjectChoice choice = dialog.Choice();
    EXPECT_EQ(choice.type, PROJECT_NONTOUCH);
    EXPECT_EQ(choice.name, "BearsCubs");
    EXPECT_EQ(choice.location, location.Path() / "");
    EXPECT_EQ(choice.model, dialog.ModelList().item(0)->text().toStdString());
    EXPECT_TRUE(std::filesystem::is_directory(choice.showcaseFolder)) << choice.showcaseFolder;
}

TEST(NewThemeDialogsTest, APresetChoiceComesBackAsItWasLeft)
{
    TempFolder location;
    CCreateTheme first(PROJECT_ORMO_1X, kData, kData / names::kDataBase, "/tmp/");
    first.ModelList().setCurrentRow(first.ModelList().count() - 1);
    first.ShowcaseList().setCurrentRow(2);
    Type(first.NameEdit(), "Lines");
    first.LocationEdit().setText(QString::fromStdString(location.Path().string()));
    const NewProjectChoice chosen = first.Choice();

    CCreateTheme again(PROJECT_ORMO_1X, kData, kData / names::kDataBase, "/tmp/");
    again.Preset(chosen);
    EXPECT_EQ(again.ModelList().currentRow(), first.ModelList().count() - 1);
    EXPECT_EQ(again.ShowcaseIndex(), 2);
    EXPECT_EQ(again.NameEdit().text(), "Lines");
    EXPECT_TRUE(again.OkButton().isEnabled());
    const NewProjectChoice shown = again.Choice();
    EXPECT_EQ(shown.model, chosen.model);
    EXPECT_EQ(shown.showcaseFolder, chosen.showcaseFolder);
    EXPECT_EQ(shown.location, chosen.location);
    EXPECT_EQ(shown.name, chosen.name);
}

TEST(NewThemeDialogsTest, AModelsPictureIsShownWhenTheShowcaseHasNoPreview)
{
    CCreateTheme dialog(PROJECT_ORMO_2X, kData, kData / names::kDataBase, "/tmp/");
    dialog.ModelList().setCurrentRow(0);
    EXPECT_EQ(dialog.Preview().size(), QSize(150, 200)) << "the model's picture";
    std::filesystem::path asked;
    dialog.SetShowcasePreviewer([&](ProjectType, const std::filesystem::path& folder, const std::string&) {
        asked = folder;
        return QImage(300, 200, QImage::Format_RGB32);
    });
    dialog.ShowcaseList().setCurrentRow(5);
    EXPECT_EQ(asked.filename(), "Waterdrop");
    EXPECT_EQ(dialog.Preview().size(), QSize(150, 100));
}

TEST(NewThemeDialogsTest, SelectTypeStartsFromThePresetFamily)
{
    CSelectType dialog(PROJECT_ORMO_1X);
    EXPECT_EQ(dialog.Type(), PROJECT_ORMO_1X);
    EXPECT_TRUE(dialog.Button(PROJECT_ORMO_1X)->isChecked());
    dialog.Button(PROJECT_ORMO_2X)->setChecked(true);
    EXPECT_EQ(dialog.Type(), PROJECT_ORMO_2X);
    EXPECT_EQ(dialog.Button(PROJECT_NONTOUCH)->text().toStdString(), ResourceString(4214));
}
