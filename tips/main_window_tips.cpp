/*
 * Fills a TTips with the main window's settings: the shared default captions, a smaller set of
 * options, 8-point Tahoma fonts, the panel colour, the headings and a fixed list of tips. The tip
 * list is built once as a function-local static, and each call of ConfigureMainWindowTips copies
 * it into the component.
 */
#include "tips/main_window_tips.h"

#include "tips/tips.h"

namespace lexivane {
namespace {

// Windows-1252 text: "\xB2" is the superscript two, "\xC9\xE7" the caption
// of the word list page's special characters button.
const TipStrings& MainWindowTipTexts() {
  // Built on the first call and kept for the life of the program; assigning it to TipsToShow
  // copies the vector, so later edits to the component's tips leave this list as it is.
  static const TipStrings tips{
      "Up to 30 different crossword puzzles can be printed, all created from the same list of words and clues.",
      "Your clues can include subscripts and superscripts (E = mc\xB2). To insert a subscript or superscript, the scripted characters are surrounded with special codes.",
      "Your word list order can be changed quickly by clicking the Sort button. This allows you to change the vocabullary words to upper case, lowercase, sort by length, randomize, and perform an alphabetical sort.",
      "Placing the longest words at the top of a list does not guarantee the most words fitting into a crossword puzzle. The number of letters in the words and the frequency of the letters are more important when finding intersecting words.",
      "Foreign language and special characters can easily be inserted into words and clue by clicking the \xC9\xE7 button.",
      "Capital letters and lower case letters are treated as two different letters. For example, in chemistry, CO means Carbon Monoxide, while Co means Cobalt. ",
      "The Shrink to One Page Setting adjusts the margins, fonts, and gutter when attempting to shrink the activity to one page.",
      "After a kriss kross or crossword puzzle is displayed, words from review word lists can be added to the puzzle automatically.",
      "Businesses and consultants have used this program for training sessions, internal newsletters, and advertising promotions. Resturants have used these activities for their place mats. The activities have been used for parties, games, and study aids.",
      "The spell checker allows you to check the spelling of your words, and add words to your own customized dictionary. When a word is mispelled, the program will list several alternatives to chose from.",
      "To speed printing, you can change a setting to show the print dialog only once per session. After it is displayed the first time, printing starts as soon as you click the print button (no more interuptions).",
      "This program was written by a teacher, and includes many options requested by other teachers.",
      "Your word lists created by this program can be used by Quenfar Vocalith and Termavel.",
  };
  return tips;
}

// When Tahoma is not installed, the desktop font is used instead; the size and weight are set
// afterwards, so they hold in either case.
TTipsFont Tahoma8(bool bold, TColor color) {
  TTipsFont font{InstalledFontOr({"Tahoma"}), color};
  font.Font.setPointSize(8);
  font.Font.setBold(bold);
  return font;
}

}  // namespace

void ConfigureMainWindowTips(TTips& tips) {
  tips.Captions = DefaultTipsCaptions();
  // Unlike the component's defaults, the Edit, Help and Print buttons are left out, and no random
  // tip order is asked for.
  tips.Options = ofShowAtStart | ofShowBtnNext | ofShowBtnPrevious | ofShowCBNextTime | ofShowFrame | ofShow3DBorders;
  tips.Font = Tahoma8(false, clWindowText);
  tips.PanelsColor = 0x00DEFFFF;
  tips.Title = "Quenfar Tip of the Day";
  // With clDefault, ApplyTipsFont changes no colour, so the heading keeps the text colour from the
  // palette.
  tips.TipsHelpFont = Tahoma8(true, clDefault);
  tips.TipsHelp = "Did you know ...";
  tips.TipsToShow = MainWindowTipTexts();
  // Emptied so that no tip starts out hidden, whatever the component held before.
  tips.TipsToHide.clear();
}

}  // namespace lexivane
