#pragma once

// The frame of every feature-phone screen test: the Default showcase loaded and bound to one
// screen, the fixed clock installed, and the screen drawn onto a canvas at a zoom.

#include <QImage>

#include <gtest/gtest.h>

#include "NonTouchProjectFixture.h"
#include "ScreenTestSupport.h"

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

    QImage DrawAt(float zoom)
    {
        screen.m_fZoom = zoom;
        QImage canvas = Canvas(zoom, fixture.Width(), fixture.Height());
        screen.Draw(canvas, kOrigin.x(), kOrigin.y());
        return canvas;
    }

    CFixedClock clock {kTestTime};
    CScopedClock installed {clock};
    NonTouchProjectFixture fixture;
    Screen screen;
};
