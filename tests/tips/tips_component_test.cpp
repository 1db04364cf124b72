/*
 * Checks the tips component as built: its default properties and captions, fonts that fall back
 * when a family is not installed, and the logo and glyph pictures. It also checks what
 * ConfigureMainWindowTips sets for the main window's thirteen tips.
 */
#include "tips/tips.h"

#include "tips/main_window_tips.h"

#include <QApplication>
#include <QImage>
#include <gtest/gtest.h>

namespace lexivane {
namespace {

// The default panel colour as a QColor, for comparing pixels.
QColor Panel() { return QColor(255, 255, 222); }

TEST(TipsComponentTest, Defaults) {
  const TTips tips;
  EXPECT_TRUE(tips.Modal);
  EXPECT_FALSE(tips.AutoLoad);
  EXPECT_EQ(tips.BorderStyle, TFormBorderStyle::bsDialog);
  EXPECT_EQ(tips.ActiveIndex, 0);
  EXPECT_EQ(tips.PanelsColor, RGBColor(255, 255, 222));
  EXPECT_EQ(tips.Options, ofShowAtStart | ofShowBtnEdit | ofShowBtnHelp | ofShowBtnNext | ofShowBtnPrevious |
                              ofShowBtnPrint | ofShowCBNextTime | ofShowFrame | ofShow3DBorders);
  // Twenty captions, covering the dialog's controls and the editor's.
  ASSERT_EQ(tips.Captions.size(), 20u);
  EXPECT_EQ(tips.Captions.front(), "&Show this dialog box next time");
  EXPECT_EQ(tips.Captions[6], "&Close");
  EXPECT_EQ(tips.Captions[16], "Hide selected tip");
  EXPECT_EQ(tips.Captions.back(), "Delete selected tip");
  EXPECT_TRUE(tips.TipsToShow.empty());
  EXPECT_TRUE(tips.TipsToHide.empty());
  EXPECT_TRUE(tips.Title.empty());
  EXPECT_TRUE(tips.TipsHelp.empty());
}

TEST(TipsComponentTest, FontsFallBackToTheDesktopFontWithoutTahoma) {
  const TTips tips;
  // The expected family depends on the machine's fonts, so the test asks first.
  const bool tahoma = FontInstalled("Tahoma");
  const QString expected = tahoma ? QStringLiteral("Tahoma") : QApplication::font().family();
  EXPECT_EQ(tips.Font.Font.family(), expected);
  // The help font takes the second family only when the first is missing; otherwise it shares the
  // tip font's family.
  EXPECT_EQ(tips.TipsHelpFont.Font.family(), FontInstalled("MS Sans Serif") && !tahoma ? "MS Sans Serif" : expected);
  EXPECT_TRUE(tips.TipsHelpFont.Font.bold());
  EXPECT_EQ(tips.TipsHelpFont.Font.pointSize(), 8);
  EXPECT_EQ(tips.TipsHelpFont.Color, clDefault);
}

TEST(TipsComponentTest, PicturesOfTheirRoles) {
  TTips tips;
  ASSERT_EQ(tips.TipsPicture.size(), QSize(32, 32));
  const QImage logo = tips.TipsPicture.toImage();
  // The corners show the panel colour and the middle holds the drawing.
  EXPECT_EQ(logo.pixelColor(0, 31), Panel());
  EXPECT_EQ(logo.pixelColor(31, 0), Panel());
  EXPECT_NE(logo.pixelColor(16, 10), Panel());
  EXPECT_EQ(tips.GlyphOn.size(), QSize(32, 16));
  EXPECT_EQ(tips.GlyphOff.size(), QSize(32, 16));
  // The on and off glyphs are the same size but drawn differently.
  EXPECT_NE(tips.GlyphOn.toImage(), tips.GlyphOff.toImage());
  // The picture was made on the panel colour of the time.
  tips.PanelsColor = clRed;
  EXPECT_EQ(tips.TipsPicture.toImage().pixelColor(0, 31), Panel());
}

TEST(MainWindowTipsTest, PropertyValuesAndTheThirteenTips) {
  TTips tips;
  tips.TipsToHide = {"stale"};
  // The stale hidden tip is cleared and the options are replaced, not merged.
  ConfigureMainWindowTips(tips);
  EXPECT_EQ(tips.Options, ofShowAtStart | ofShowBtnNext | ofShowBtnPrevious | ofShowCBNextTime | ofShowFrame |
                              ofShow3DBorders);
  EXPECT_EQ(tips.Title, "Quenfar Tip of the Day");
  EXPECT_EQ(tips.TipsHelp, "Did you know ...");
  EXPECT_EQ(tips.PanelsColor, RGBColor(255, 255, 222));
  EXPECT_EQ(tips.Font.Font.pointSize(), 8);
  EXPECT_FALSE(tips.Font.Font.bold());
  EXPECT_EQ(tips.Font.Color, clWindowText);
  EXPECT_TRUE(tips.TipsHelpFont.Font.bold());
  EXPECT_EQ(tips.TipsHelpFont.Color, clDefault);
  // The captions are set back to the defaults.
  EXPECT_EQ(tips.Captions, DefaultTipsCaptions());
  EXPECT_TRUE(tips.TipsToHide.empty());
  ASSERT_EQ(tips.TipsToShow.size(), 13u);
  EXPECT_EQ(tips.TipsToShow[0],
            "Up to 30 different crossword puzzles can be printed, all created from the same list of words and clues.");
  EXPECT_NE(tips.TipsToShow[1].find("(E = mc\xB2)."), std::string::npos);
  EXPECT_EQ(tips.TipsToShow[5],
            "Capital letters and lower case letters are treated as two different letters. For example, in chemistry, "
            "CO means Carbon Monoxide, while Co means Cobalt. ");
  EXPECT_EQ(tips.TipsToShow[12], "Your word lists created by this program can be used by Quenfar Vocalith and Termavel.");
  // No tip holds '<', so none is read as markup.
  for (const std::string& tip : tips.TipsToShow) EXPECT_EQ(tip.find('<'), std::string::npos) << tip;
}

}  // namespace
}  // namespace lexivane
