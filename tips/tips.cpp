/*
 * Gives a TTips its default captions, fonts, options, glyphs and logo. When AutoLoad is set, it
 * also shows the dialog once the owner form is first shown. Loaded installs an event filter on the
 * owner window; a Show event queues OwnerShow, which runs Execute at most once per component.
 */
#include "tips/tips.h"

#include <QEvent>
#include <QImage>
#include <QPainter>
#include <QTimer>
#include <QWidget>

namespace lexivane {
namespace {

// Every button, the next-time check box, the frame and the 3D borders are on; no random tip order
// is set.
constexpr TTipsOptions kDefaultOptions = TTipsOptions(
    ofShowAtStart | ofShowBtnEdit | ofShowBtnHelp | ofShowBtnNext | ofShowBtnPrevious | ofShowBtnPrint |
    ofShowCBNextTime | ofShowFrame | ofShow3DBorders);

TTipsFont DefaultHelpFont() {
  TTipsFont help{InstalledFontOr({"Tahoma", "MS Sans Serif"}), clDefault};
  help.Font.setBold(true);
  help.Font.setPointSize(8);
  return help;
}

// The logo stands on the panel colour: its bottom-left colour is the one
// that gives way.
QPixmap LogoOnPanel(TColor panel) {
  // The image is converted to ARGB32 so that pixel() and setPixel() work on full colour values; a
  // missing resource gives a null image and an empty pixmap.
  QImage logo(":/tips/logo.png");
  logo = logo.convertToFormat(QImage::Format_ARGB32);
  if (logo.isNull()) return QPixmap();
  // Every pixel of exactly this colour is replaced, wherever it lies in the image, not only the
  // region joined to the corner.
  const QRgb see_through = logo.pixel(0, logo.height() - 1);
  // A default QPalette resolves scheme colours here, since the logo is made before any tips widget
  // exists.
  const QRgb background = ColorToQColor(panel, QPalette()).rgba();
  for (int y = 0; y < logo.height(); ++y) {
    for (int x = 0; x < logo.width(); ++x) {
      if (logo.pixel(x, y) == see_through) logo.setPixel(x, y, background);
    }
  }
  return QPixmap::fromImage(logo);
}

}  // namespace

const TipStrings& DefaultTipsCaptions() {
  static const TipStrings captions{
      "&Show this dialog box next time", "&Next tip", "&Previous tip", "&Edit", "&Help", "&Print", "&Close",
      "Tips to &show", "Tips to &hide", "&OK", "&Cancel", "&OK", "&Cancel", "Show selected tip", "Show all tips",
      "Hide all tips", "Hide selected tip", "Add tip", "Edit selected tip", "Delete selected tip",
  };
  return captions;
}

TTips::TTips(QObject* owner) : QObject(owner) {
  TipsHelpFont = DefaultHelpFont();
  Captions = DefaultTipsCaptions();
  Font.Font = InstalledFontOr({"Tahoma"});
  Options = kDefaultOptions;
  GlyphOn = QPixmap(":/tips/glyph_on.png");
  GlyphOff = QPixmap(":/tips/glyph_off.png");
  // Made from the default PanelsColor at construction, so a PanelsColor set later does not
  // recolour TipsPicture.
  TipsPicture = LogoOnPanel(PanelsColor);
}

TTips::~TTips() = default;

void TTips::Loaded() {
  auto* form = qobject_cast<QWidget*>(parent());
  // Only a top-level widget owner is watched; for any other owner, AutoLoad has no effect.
  if (!AutoLoad || !form || !form->isWindow()) return;
  auto_owner_ = form;
  form->installEventFilter(this);
}

bool TTips::eventFilter(QObject* watched, QEvent* event) {
  // Queued, so that the owner's own show handling runs first.
  if (watched == auto_owner_ && event->type() == QEvent::Show) {
    QTimer::singleShot(0, this, &TTips::OwnerShow);
  }
  return QObject::eventFilter(watched, event);
}

void TTips::OwnerShow() {
  // AutoLoad is checked again, so clearing it before the queued call arrives stops the dialog;
  // auto_shown_ keeps later Show events from opening it again.
  if (!AutoLoad || auto_shown_) return;
  auto_shown_ = true;
  Execute();
}

}  // namespace lexivane
