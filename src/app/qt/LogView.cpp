#include "app/qt/LogView.h"

#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>

namespace bw {

QFont LogFont() {
  QFont font;
  font.setFamilies({QString::fromUtf8("ＭＳ Ｐゴシック"), QStringLiteral("IPAPGothic"), QStringLiteral("IPAGothic"),
                    QStringLiteral("monospace")});
  font.setStyleHint(QFont::TypeWriter);
  font.setFixedPitch(true);
  font.setPixelSize(12);
  return font;
}

LogView::LogView(QWidget* parent) : QWidget(parent), mEdit(new QPlainTextEdit(this)) {
  setObjectName(QStringLiteral("LOGVIEW"));
  setAutoFillBackground(true);
  setBackgroundRole(QPalette::Button);
  mEdit->setObjectName(QStringLiteral("7777"));
  mEdit->setReadOnly(true);
  mEdit->setLineWrapMode(QPlainTextEdit::NoWrap);
  mEdit->setFont(LogFont());
  // Drawn like a normal edit although it is read-only.
  mEdit->setBackgroundRole(QPalette::Base);
  mEdit->setGeometry(0, 0, 1, 1);
}

void LogView::SetLogText(const std::string& text) {
  QString shown = QString::fromUtf8(text);
  shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  mEdit->setPlainText(shown);
  // An empty selection at the start of the last line, and the end in view.
  mEdit->setTextCursor(QTextCursor(mEdit->document()->lastBlock()));
  mEdit->verticalScrollBar()->setValue(mEdit->verticalScrollBar()->maximum());
}

void LogView::resizeEvent(QResizeEvent*) {
  // From (2, 2), as wide and high as the client area less 2: the edit reaches the right and
  // bottom edges, with the margin at the top and left only.
  mEdit->setGeometry(2, 2, std::max(0, width() - 2), std::max(0, height() - 2));
}

SplitterBar::SplitterBar(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("BORDER"));
  setCursor(Qt::SizeVerCursor);
  setAutoFillBackground(true);
  setBackgroundRole(QPalette::Button);
}

void SplitterBar::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  emit Released(mapToParent(event->position().toPoint()).y());
}

}  // namespace bw
