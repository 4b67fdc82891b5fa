/*
 * Lets the user edit the game's text strings in place over the frame's workspace. The combo picks
 * a GAME_STRINGS entry, and ShowEntry decodes that entry from the ROM into the text field along
 * with its fixed length. Write checks the typed text's code count against that length, then hands
 * the text to WriteGameString together with mSession, which is kept for the dialog's whole life.
 * If the entry lives in CHR, the frame is told so its patterns can be rebuilt. Enter is taken over
 * so that it closes the dialog as accepted.
 */
#include "app/qt/StringEditDialog.h"

#include <QComboBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/core/Texts.h"
#include "app/qt/MainFrame.h"
#include "platform/MessageBox.h"
#include "rom/Format.h"
#include "platform/UiText.h"

namespace bw {

namespace {


}  // namespace

StringEditDialog::StringEditDialog(MainFrame& frame)
    : QDialog(&frame),
      mFrame(frame),
      mEntries(new QComboBox(this)),
      mText(new QLineEdit(this)),
      mLength(new QLabel(this)) {
  setObjectName(QStringLiteral("STRINGEDITDLG"));
  setWindowTitle(Text(apptexts::STRING_EDIT_CAPTION));
  mEntries->setObjectName(QStringLiteral("2040"));
  mText->setObjectName(QStringLiteral("2041"));
  mLength->setObjectName(QStringLiteral("2008"));
  // The longest entry fully escaped fits; anything past it would be ignored anyway.
  mText->setMaxLength(int(GAME_STRING_TEXT_SIZE) - 1);
  mText->setMinimumWidth(360);
  for (const GameStringEntry& entry : GAME_STRINGS) mEntries->addItem(Text(entry.label));

  auto* write = new QPushButton(Text(apptexts::STRING_WRITE_BUTTON), this);
  write->setObjectName(QStringLiteral("2042"));
  write->setAutoDefault(false);
  connect(write, &QPushButton::clicked, this, &StringEditDialog::Write);

  auto* layout = new QGridLayout(this);
  layout->addWidget(new QLabel(Text(apptexts::STRING_KIND_LABEL), this), 0, 0);
  layout->addWidget(mEntries, 0, 1, 1, 3);
  layout->addWidget(new QLabel(Text(apptexts::STRING_TEXT_LABEL), this), 1, 0);
  layout->addWidget(mText, 1, 1, 1, 3);
  layout->addWidget(mLength, 2, 1, Qt::AlignRight);
  layout->addWidget(new QLabel(Text(apptexts::STRING_LENGTH_SUFFIX), this), 2, 2);
  layout->addWidget(write, 2, 3);
  layout->setColumnStretch(1, 1);

  // The first entry is shown by the direct call before the index signal is connected, so set-up
  // decodes it only once.
  mEntries->setCurrentIndex(0);
  ShowEntry(0);
  connect(mEntries, &QComboBox::currentIndexChanged, this, &StringEditDialog::ShowEntry);
}

void StringEditDialog::ShowEntry(int index) {
  // Each entry change decodes from the frame's current ROM, not from a cached copy.
  mText->setText(QString::fromStdString(DecodeGameString(mFrame.Ws().rom, index)));
  mLength->setText(QString::number(GameStringLength(index)));
}

void StringEditDialog::Write() {
  int index = mEntries->currentIndex();
  const std::string text = mText->text().toStdString();
  const int32_t codes = GameStringCodeCount(text);
  // The limit compares codes, not characters, with the entry's fixed length. For example, with
  // length 10 and 12 codes, the warning shows 10 and 12, nothing is written and the cursor goes
  // back to the text.
  if (index >= 0 && codes > GameStringLength(index)) {
    ShowMessage(this, {Format(Tr(apptexts::STRING_TOO_LONG), GameStringLength(index), codes), MessageButtons::Ok,
                       MessageIcon::Warning});
    mText->setFocus();
    return;
  }
  // When WriteGameString fails, the CHR step is left out. The dialog stays open after a write
  // either way.
  if (!WriteGameString(mFrame.Ws(), mSession, index, text)) return;
  // The title screen's strings live in the CHR ROM, which the pattern cache is built from.
  if (GAME_STRINGS[size_t(index)].place == StringPlace::CHR) mFrame.ChrChanged();
}

void StringEditDialog::keyPressEvent(QKeyEvent* event) {
  // Without an OK button, Enter is the dialog's id 1 and closes it like Escape.
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    done(QDialog::Accepted);
    return;
  }
  // Any other key, Escape included, gets QDialog's own handling.
  QDialog::keyPressEvent(event);
}

}  // namespace bw
