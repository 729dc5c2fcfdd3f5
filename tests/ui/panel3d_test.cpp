/*
 * Sends mouse events straight to a small panel and counts its clicked signals, then renders panels
 * to images and reads single pixels to check the background, the bevel and the caption.
 */
#include "ui/panel3d.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QSignalSpy>
#include <QTest>

namespace {

TEST(Panel3D, ClicksOnlyOnALeftClickWhileEnabled) {
    const struct {
        const char* name;
        bool enabled;
        Qt::MouseButton button;
        bool releaseOutside;
        int clicks;
    } cases[] = {
        {"left click", true, Qt::LeftButton, false, 1},
        {"disabled", false, Qt::LeftButton, false, 0},
        {"right button", true, Qt::RightButton, false, 0},
        {"released off the panel", true, Qt::LeftButton, true, 0},
    };
    for (const auto& c : cases) {
        ui::Panel3D panel;
        panel.resize(36, 16);
        panel.setEnabled(c.enabled);
        panel.show();
        QSignalSpy clicked(&panel, &ui::Panel3D::clicked);
        QTest::mousePress(&panel, c.button, {}, QPoint(10, 8));
        // The panel is 36 wide, so x = 60 lies beyond its right edge. The release still goes to
        // the panel, which has to judge the position itself.
        QTest::mouseRelease(&panel, c.button, {}, c.releaseOutside ? QPoint(60, 8) : QPoint(10, 8));
        EXPECT_EQ(clicked.count(), c.clicks) << c.name;
    }
}

// Draws the panel without showing it. RGB32 makes the pixels opaque, so they compare directly with
// qRgb values.
QImage Render(ui::Panel3D& panel) {
    return panel.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

TEST(Panel3D, DrawsBackColourBevelAndCaptionInTextColour) {
    ui::Panel3D panel;
    panel.resize(36, 16);
    panel.setCaption(QStringLiteral("88"));
    panel.setBackColor(Qt::white);
    panel.setTextColor(Qt::black);
    panel.setEnabled(false);  // the score boxes are disabled most of the time
    const QImage image = Render(panel);
    ASSERT_EQ(image.size(), QSize(36, 16));
    EXPECT_EQ(image.pixel(2, 2), qRgb(255, 255, 255));
    EXPECT_EQ(image.pixel(35, 15), qRgb(128, 128, 128));
    EXPECT_EQ(image.pixel(35, 2), qRgb(128, 128, 128));
    // Counts dark pixels inside the one-pixel edge. The exact glyph shapes depend on the font, so
    // a handful below grey level 80 is enough to prove that a caption was drawn.
    int dark = 0;
    for (int y = 1; y < 15; ++y)
        for (int x = 1; x < 35; ++x) dark += qGray(image.pixel(x, y)) < 80;
    EXPECT_GT(dark, 5) << "caption missing";
}

// A greyed column: back and text the same light grey, so the number cannot be seen.
TEST(Panel3D, TextInTheBackColourIsInvisible) {
    ui::Panel3D panel;
    panel.resize(36, 16);
    panel.setCaption(QStringLiteral("120"));
    const QColor grey(192, 192, 192);
    panel.setBackColor(grey);
    panel.setTextColor(grey);
    const QImage image = Render(panel);
    // ASSERT stops at the first wrong pixel instead of reporting up to 14 × 34 of them.
    for (int y = 1; y < 15; ++y)
        for (int x = 1; x < 35; ++x) ASSERT_EQ(image.pixel(x, y), grey.rgb()) << x << "," << y;
}

}  // namespace
