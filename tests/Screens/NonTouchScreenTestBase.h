#pragma once

// The frame of every feature-phone screen test: the Default showcase loaded and bound to one
// screen, the fixed clock installed, and the screen drawn onto a canvas at a zoom.

#include "NonTouchProjectFixture.h"
#include "ScreenTestSupport.h"

#include <QImage>

#include <gtest/gtest.h>

template <typename Screen>
class NonTouchScreenTestBase : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(fixture.IsLoaded());
        BindScreen();
    }

    // Binds the project to the screen; a screen that needs more bound extends it.
    virtual void BindScreen() { fixture.Bind(screen); }

    QImage DrawAt(CanvasZoom zoom)
    {
        QImage canvas = Canvas(zoom, fixture.Width(), fixture.Height());
        screen.Draw(canvas, At(kOrigin), zoom);
        return canvas;
    }

    CFixedClock clock {kTestTime};
    CScopedClock installed {clock};
    NonTouchProjectFixture fixture;
    Screen screen;
};
