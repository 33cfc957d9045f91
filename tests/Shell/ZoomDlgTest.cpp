#include "Frame/ZoomDlg.h"
#include "Platform/Prompter.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

constexpr int kPresets[] = {400, 200, 150, 100, 75, 50, 30};

// The preset that is marked, 0 for none.
int MarkedPreset(const CZoomDlg& dialog)
{
    int marked = 0;
    for (int percent : kPresets) {
        if (dialog.PresetButton(percent)->isChecked()) {
            EXPECT_EQ(marked, 0) << "two presets marked";
            marked = percent;
        }
    }
    return marked;
}

} // namespace

TEST(ZoomDlgTest, TheMarkedPresetAlwaysMatchesTheShownPercent)
{
    CZoomDlg dialog;
    dialog.m_nZoomPercent = 100;
    dialog.show();
    EXPECT_EQ(dialog.PercentEdit()->text(), "100");
    EXPECT_EQ(MarkedPreset(dialog), 100);

    const std::pair<const char*, int> typed[] = {{"120", 0}, {"7", 0}, {"75", 75}, {"", 0}, {"400", 400}, {"30", 30}};
    for (const auto& [text, marked] : typed) {
        dialog.PercentEdit()->setText(QString::fromLatin1(text));
        EXPECT_EQ(MarkedPreset(dialog), marked) << text;
    }

    CZoomDlg unmatched;
    unmatched.m_nZoomPercent = 120;
    unmatched.OnInitDialog();
    EXPECT_EQ(MarkedPreset(unmatched), 0);
}

TEST(ZoomDlgTest, PresetsAndTheSpinStayWithinThirtyToFourHundred)
{
    CZoomDlg dialog;
    dialog.OnInitDialog();
    dialog.PresetButton(30)->click();
    EXPECT_EQ(dialog.PercentEdit()->text(), "30");
    EXPECT_EQ(dialog.m_nZoomPercent, 30);
    dialog.SpinDown()->click();
    EXPECT_EQ(dialog.PercentEdit()->text(), "30");
    dialog.SpinUp()->click();
    EXPECT_EQ(dialog.PercentEdit()->text(), "31");
    EXPECT_EQ(MarkedPreset(dialog), 0);

    dialog.PresetButton(400)->click();
    QKeyEvent up(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier);
    QApplication::sendEvent(dialog.PercentEdit(), &up);
    EXPECT_EQ(dialog.PercentEdit()->text(), "400");
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QApplication::sendEvent(dialog.PercentEdit(), &down);
    EXPECT_EQ(dialog.PercentEdit()->text(), "399");
}

TEST(ZoomDlgTest, OkTakesOnlyAPercentFromThirtyToFourHundred)
{
    CScriptedPrompter prompter;
    CScopedPrompter prompts(prompter);
    struct Case {
        const char* text;
        bool accepted;
        int percent;
    };
    const Case cases[] = {
        {"401", false, 100}, {"29", false, 100}, {"", false, 100},   {"0", false, 100},
        {"400", true, 400},  {"30", true, 30},   {"125", true, 125},
    };
    for (const auto& c : cases) {
        prompter.Reset();
        CZoomDlg dialog;
        dialog.m_nZoomPercent = 100;
        dialog.show();
        dialog.PercentEdit()->setText(QString::fromLatin1(c.text));
        dialog.accept();
        EXPECT_EQ(dialog.result() == QDialog::Accepted, c.accepted) << c.text;
        EXPECT_EQ(dialog.isVisible(), !c.accepted) << c.text;
        EXPECT_EQ(dialog.m_nZoomPercent, c.percent) << c.text;
        if (c.accepted)
            EXPECT_TRUE(prompter.Texts().empty()) << c.text;
        else
            EXPECT_EQ(prompter.Texts(),
                      std::vector<std::string> {*c.text ? "Please enter an integer between 30 and 400."
                                                        : "Please enter an integer."})
                << c.text;
    }
}

TEST(ZoomDlgTest, TheEditTakesDigitsOnly)
{
    CZoomDlg dialog;
    dialog.OnInitDialog();
    dialog.PercentEdit()->clear();
    dialog.PercentEdit()->insert(QStringLiteral("1a5"));
    EXPECT_EQ(dialog.PercentEdit()->text(), "");
    dialog.PercentEdit()->insert(QStringLiteral("15"));
    EXPECT_EQ(dialog.PercentEdit()->text(), "15");
}
