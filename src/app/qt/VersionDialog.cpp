/*
 * Builds the version box. The program icon spans the four text rows on the left. The version,
 * notice and build-date labels follow in order in the right column, each with its control id as
 * object name, and OK sits below them. Building the dialog also asks the frame to write its start
 * banner.
 */
#include "app/qt/VersionDialog.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include "app/core/Texts.h"
#include "app/core/Version.h"
#include "app/qt/Artwork.h"
#include "app/qt/MainFrame.h"
#include "platform/UiText.h"

namespace bw {

VersionDialog::VersionDialog(MainFrame& frame) : QDialog(&frame) {
  setObjectName(QStringLiteral("VERSIONDLG"));
  setWindowTitle(Text(apptexts::VERSION_DIALOG_TITLE));
  // Because of CustomizeWindowHint, only the title hint is kept, so the window has no close
  // button.
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint);
  auto* layout = new QGridLayout(this);
  auto* icon = new QLabel(this);
  icon->setPixmap(ProgramIcon().pixmap(32, 32));
  layout->addWidget(icon, 0, 0, 4, 1, Qt::AlignTop);
  const std::pair<int, std::string> fields[] = {
      {2052, VersionText()},
      {2194, apptexts::NOTICE_LINE_1},
      {2051, BuildDateText()},
      {2204, apptexts::NOTICE_LINE_2},
  };
  int row = 0;
  for (const auto& [id, text] : fields) {
    auto* label = new QLabel(QString::fromStdString(text), this);
    label->setObjectName(QString::number(id));
    layout->addWidget(label, row++, 1);
  }
  auto* ok = new QPushButton(Text(apptexts::BUTTON_OK), this);
  ok->setObjectName(QStringLiteral("1"));
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  layout->addWidget(ok, row, 1, Qt::AlignRight);
  // The banner is written when the dialog is built, before it is shown.
  frame.WriteStartBanner();
}

}  // namespace bw
