#pragma once

// The visual styles of the designer, commands 210 to 218: the look of the widgets and the
// background colours of the panes and the canvas.

#include <QPalette>
#include <QRgb>

struct ApplicationLookColors {
    int id;
    QRgb preview;   // preview pane background
    QRgb strip;     // animation strip background, when setsStrip
    bool setsStrip; // only the 2007 looks (215 to 218) give the strip a colour
    QRgb canvas;    // filled behind the canvas
    QRgb tree;      // element tree and property pane background
};

// The colours of style id; an id outside 210 to 218 gets those of the 2007 look in its first
// style, blue (215).
ApplicationLookColors LookColors(int id);

// The widget colours of look id: the 2007 looks (215 to 218) have one that matches the name
// of each (Black is dark); the others, and unknown ids, the widget style's standard colours.
QPalette LookPaletteFor(int id);

// Makes the widget style and palette of look id the application's.
void ApplyLookToApplication(int id);
