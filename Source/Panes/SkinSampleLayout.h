#pragma once

// The skin picker without its window: the skins offered, where each sample lies in the picture
// area, which sample a click hits, and the skin chosen. Positions and rectangles are pixels of
// the picture area, its top-left corner at 0, 0.

#include "Data/ThemeValues.h"

#include <optional>
#include <string>
#include <vector>

// A sample's top-left corner.
struct SSkinSamplePoint {
    double x = 0.0;
    double y = 0.0;
};

class CSkinSampleLayout {
public:
    static constexpr int kSamplesPerRow = 10;
    // The selection frame lies this far outside the selected sample.
    static constexpr int kFrameMargin = 5;

    // The skins of the handset (platformIndex 2, a KEL3 handset, also has the three "Default"
    // skins), the current one being currentSkin: its sample is selected when it is listed.
    CSkinSampleLayout(int platformIndex, std::string currentSkin);

    int Count() const { return static_cast<int>(m_names.size()); }
    const std::string& Name(int index) const { return m_names[static_cast<std::size_t>(index)]; }
    // Ten samples a row, 46 pixels apart across and 38 down, the first at 10, 10.
    static SSkinSamplePoint Position(int index);

    // Every sample is drawn and hit at the size of the first sample picture that loaded.
    void SetSampleSize(PixelSize size) { m_sampleSize = size; }
    PixelSize SampleSize() const { return m_sampleSize; }
    ThemeRect SampleRect(int index) const;
    ThemeRect SelectionFrame() const;

    int SelectedIndex() const { return m_nSelected; }
    // The name shown as the selected skin: the handed-in text until a sample is clicked.
    const std::string& CurrentName() const { return m_strCurrent; }
    // The skin that "Set" gives: the current name when it is a listed skin; nullopt for a
    // handed-in text that names none, so that nothing unlisted ever reaches the project.
    std::optional<std::string> ChosenSkin() const;

    // A click at x, y selects the sample under it; false when it hits none (nothing changes).
    bool Click(int x, int y);

private:
    std::vector<std::string> m_names;
    std::string m_strCurrent;
    PixelSize m_sampleSize;
    int m_nSelected = 0;
};

// True when name is one of the skins offered on the handset of platformIndex (compared exactly).
bool IsListedSkin(int platformIndex, const std::string& name);
