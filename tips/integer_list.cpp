/*
 * Holds a list of 32-bit integers with index checks that raise AppError and a change callback
 * after edits. Its stream form is the name "Points", a begin marker, each value tagged as an
 * integer, and an end marker, followed by an empty name that ends the properties. WriteProperties
 * and ReadProperties are inverses, and an empty list writes only the empty name.
 */
#include "tips/integer_list.h"

#include "platform/errors.h"

#include <QByteArray>

#include <algorithm>
#include <string>

namespace lexivane {
namespace {

// Value markers of the stream form.
constexpr quint8 kEndMarker = 0;
constexpr quint8 kListBegin = 1;
constexpr quint8 kInteger = 4;
const QByteArray kPointsName = "Points";

[[noreturn]] void IndexError(int index) {
  throw AppError("List index out of bounds (" + std::to_string(index) + ")");
}

void CheckStream(const QDataStream& in) {
  if (in.status() != QDataStream::Ok) throw AppError("The list of integers in the stream is incomplete");
}

quint8 ReadMarker(QDataStream& in) {
  quint8 marker = 0;
  in >> marker;
  CheckStream(in);
  return marker;
}

}  // namespace

// Returns a three-way result, negative, zero or positive; Sort takes only a negative result as
// "less than".
int CompareIntegers(const std::int32_t* a, const std::int32_t* b) {
  if (*a < *b) return -1;
  return *a > *b ? 1 : 0;
}

std::int32_t TIntegerList::GetItem(int index) const {
  CheckIndex(index);
  return items_[static_cast<std::size_t>(index)];
}

void TIntegerList::Changed() {
  if (OnChange) OnChange(*this);
}

// Goes through Insert, so Changed runs once per value, and AddIntegers adds one more call at its
// end.
void TIntegerList::Add(std::int32_t value) { Insert(GetCount(), value); }

void TIntegerList::AddIntegers(const TIntegerList& other) {
  // A copy first, so that adding a list to itself stops at its old end.
  const std::vector<std::int32_t> values = other.items_;
  for (std::int32_t value : values) Add(value);
  Changed();
}

void TIntegerList::Clear() {
  items_.clear();
  Changed();
}

void TIntegerList::Delete(int index) {
  CheckIndex(index);
  items_.erase(items_.begin() + index);
  Changed();
}

void TIntegerList::Exchange(int index1, int index2) {
  CheckIndex(index1);
  CheckIndex(index2);
  std::swap(items_[static_cast<std::size_t>(index1)], items_[static_cast<std::size_t>(index2)]);
  Changed();
}

int TIntegerList::IndexOf(std::int32_t value) const {
  const auto found = std::find(items_.begin(), items_.end(), value);
  return found == items_.end() ? -1 : static_cast<int>(found - items_.begin());
}

void TIntegerList::Insert(int index, std::int32_t value) {
  CheckInsertIndex(index);
  items_.insert(items_.begin() + index, value);
  Changed();
}

// new_index is checked against the count before the erase, and current_index is checked by
// GetItem. Moving 0 to 2 in [5, 6, 7] gives [6, 7, 5].
void TIntegerList::Move(int current_index, int new_index) {
  CheckIndex(new_index);
  const std::int32_t value = GetItem(current_index);
  items_.erase(items_.begin() + current_index);
  items_.insert(items_.begin() + new_index, value);
  Changed();
}

// Unlike the editing methods, Sort does not call Changed.
void TIntegerList::Sort(CompareFunction compare) {
  // A merge sort stays inside the list even when the comparison is inconsistent.
  std::stable_sort(items_.begin(), items_.end(),
                   [compare](const std::int32_t& a, const std::int32_t& b) { return compare(&a, &b) < 0; });
}

void TIntegerList::Assign(const TIntegerList& source) {
  // Assigning a list to itself would otherwise clear it before copying.
  if (&source == this) return;
  Clear();
  AddIntegers(source);
}

void TIntegerList::WriteProperties(QDataStream& out) const {
  if (!items_.empty()) {
    // Each value is preceded by its type marker, so the reader can check it is an integer.
    out << kPointsName << kListBegin;
    for (std::int32_t value : items_) out << kInteger << static_cast<qint32>(value);
    out << kEndMarker;
  }
  out << QByteArray();
}

void TIntegerList::ReadProperties(QDataStream& in) {
  // Cleared first, so the list holds only what the stream gives. After an error, the values read
  // so far remain.
  Clear();
  for (;;) {
    QByteArray name;
    in >> name;
    CheckStream(in);
    // The empty name ends the properties, so an empty list reads back empty.
    if (name.isEmpty()) return;
    if (name != kPointsName) throw AppError("Unknown property \"" + name.toStdString() + "\" in the stream");
    if (ReadMarker(in) != kListBegin) throw AppError("The property \"Points\" holds no list");
    // The outer loop reads names until the empty one, so several "Points" entries append to one
    // another.
    for (quint8 marker = ReadMarker(in); marker != kEndMarker; marker = ReadMarker(in)) {
      if (marker != kInteger) throw AppError("The list \"Points\" holds a value that is no integer");
      qint32 value = 0;
      in >> value;
      CheckStream(in);
      Add(value);
    }
  }
}

void TIntegerList::CheckIndex(int index) const {
  if (index < 0 || index >= GetCount()) IndexError(index);
}

void TIntegerList::CheckInsertIndex(int index) const {
  // Insert may use the count itself as the index, to append.
  if (index < 0 || index > GetCount()) IndexError(index);
}

}  // namespace lexivane
