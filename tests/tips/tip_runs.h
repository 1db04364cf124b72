#pragma once

#include <QString>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextDocument>
#include <QTextFragment>
#include <gtest/gtest.h>

#include <vector>

namespace lexivane::test {

// One stretch of text in one format, as the document holds it.
struct TipRun {
  QString text;
  QTextCharFormat format;
  int block = 0;
  bool bullet = false;
};

inline std::vector<TipRun> TipRuns(const QTextDocument& document) {
  std::vector<TipRun> runs;
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextFragment fragment = it.fragment();
      runs.push_back({fragment.text(), fragment.charFormat(), block.blockNumber(), block.textList() != nullptr});
    }
  }
  return runs;
}

// The run holding the given text; fails the test when there is none.
inline TipRun RunWith(const QTextDocument& document, const QString& text) {
  for (const TipRun& run : TipRuns(document)) {
    if (run.text.contains(text)) return run;
  }
  ADD_FAILURE() << "no run holds \"" << text.toStdString() << "\"";
  return {};
}

}  // namespace lexivane::test
