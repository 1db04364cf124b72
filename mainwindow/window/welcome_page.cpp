/*
 * Fills the About page with a raised panel holding the program icon, name and version, one above
 * the other. The panel is centred horizontally by its alignment. It is centred vertically by equal
 * stretches above and below it.
 */
#include <QFrame>
#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>

#include "mainwindow/window/main_form.h"

namespace lexivane {

void TMainForm::BuildWelcomePage() {
  auto* outer = new QVBoxLayout(AboutPg);
  auto* Panel1 = new QFrame(AboutPg);
  Panel1->setFrameShape(QFrame::Panel);
  Panel1->setFrameShadow(QFrame::Raised);
  auto* column = new QVBoxLayout(Panel1);
  ProgramIcon = new QLabel(Panel1);
  // The image is scaled to exactly 64 by 64, ignoring its aspect ratio. The fixed label size
  // matches that.
  ProgramIcon->setPixmap(QPixmap(":/lexivane/lexivane.png")
                             .scaled(64, 64, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
  ProgramIcon->setFixedSize(64, 64);
  ProductName = new QLabel("Lexivane", Panel1);
  QFont title = ProductName->font();
  // The name is shown at twice the label's default point size, in bold.
  title.setPointSize(title.pointSize() * 2);
  title.setBold(true);
  ProductName->setFont(title);
  Version = new QLabel("Version 9.00", Panel1);
  column->addWidget(ProgramIcon, 0, Qt::AlignHCenter);
  column->addWidget(ProductName, 0, Qt::AlignHCenter);
  column->addWidget(Version, 0, Qt::AlignHCenter);
  outer->addStretch(1);
  outer->addWidget(Panel1, 0, Qt::AlignHCenter);
  outer->addStretch(1);
}

}  // namespace lexivane
