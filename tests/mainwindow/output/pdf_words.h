#pragma once

// Where each word of a PDF document stands (poppler's `pdftotext -bbox`),
// to check that two documents set the same words at the same places, and
// a reference for the word list: its pages written as an export writes a
// page, on a PDF page of the layout's paper at the screen's resolution.

#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "data/globals.h"
#include "pages/page_model.h"
#include "pages/word_list_page.h"
#include "tests/mainwindow/output/output_fixture.h"

namespace lexivane::test {

struct PdfWord {
  int page = 0;  // from 1
  QString text;
  double xMin = 0, yMin = 0, xMax = 0, yMax = 0;  // points from the top-left corner
};

inline std::vector<PdfWord> PdfWords(const QString& path) {
  static const QRegularExpression pageTag("<page ");
  static const QRegularExpression wordTag(
      R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
  std::vector<PdfWord> words;
  int page = 0;
  for (const QString& line : RunTool("pdftotext", {"-bbox", path, "-"}).split('\n')) {
    if (line.contains(pageTag)) ++page;
    const QRegularExpressionMatch m = wordTag.match(line);
    if (!m.hasMatch()) continue;
    words.push_back({page, m.captured(5), m.captured(1).toDouble(), m.captured(2).toDouble(),
                     m.captured(3).toDouble(), m.captured(4).toDouble()});
  }
  return words;
}

// The same words, page by page and in the same order, each corner within
// `points` of the reference's: the same line breaks and the same places.
inline void ExpectSameWordPlaces(const QString& reference, const QString& other,
                                 double points = 0.5) {
  const std::vector<PdfWord> a = PdfWords(reference);
  const std::vector<PdfWord> b = PdfWords(other);
  ASSERT_FALSE(a.empty()) << "no words in " << reference.toStdString();
  ASSERT_EQ(a.size(), b.size()) << reference.toStdString() << " vs " << other.toStdString();
  int reported = 0;
  for (size_t i = 0; i < a.size() && reported < 5; ++i) {
    const PdfWord& r = a[i];
    const PdfWord& o = b[i];
    const double off = std::max({std::abs(r.xMin - o.xMin), std::abs(r.yMin - o.yMin),
                                 std::abs(r.xMax - o.xMax), std::abs(r.yMax - o.yMax)});
    if (r.page == o.page && r.text == o.text && off <= points) continue;
    ++reported;
    ADD_FAILURE() << "word " << i << ": \"" << r.text.toStdString() << "\" page " << r.page
                  << " at " << r.xMin << "," << r.yMin << " but \"" << o.text.toStdString()
                  << "\" page " << o.page << " at " << o.xMin << "," << o.yMin << " (off by "
                  << off << " pt)";
  }
}

// The loaded word list's pages as an export would write them.
inline void WriteWordListAsExport(const QString& path) {
  const int ppi = ScreenPixPerInch();
  QPdfWriter writer(path);
  writer.setResolution(ppi);
  writer.setPageMargins(QMarginsF(0, 0, 0, 0));
  writer.setPageSize(QPageSize(QSizeF(PageWidthIn, PageHeightIn), QPageSize::Inch, QString(),
                               QPageSize::ExactMatch));
  QPainter painter(&writer);
  const int pages = WLPageCount;
  for (int p = 1; p <= pages; ++p) {
    if (p > 1) writer.newPage();
    WLPrintMode = kPrinterPage;
    WLPageNo = p;
    DrawWordListPage(painter, p, writer.width(), writer.height(), kPrinterPage, ppi, ppi);
  }
}

}  // namespace lexivane::test
