#pragma once

#include <QDataStream>

#include <cstdint>
#include <functional>
#include <vector>

namespace lexivane {

// -1, 0 or 1 as *a is below, equal to or above *b.
int CompareIntegers(const std::int32_t* a, const std::int32_t* b);

// An ordered list of integers that reports each change and can be written
// to and read from a stream as the property "Points".
class TIntegerList {
 public:
  using CompareFunction = int (*)(const std::int32_t*, const std::int32_t*);

  TIntegerList() = default;
  TIntegerList(const TIntegerList&) = delete;
  TIntegerList& operator=(const TIntegerList&) = delete;
  virtual ~TIntegerList() = default;

  int GetCount() const { return static_cast<int>(items_.size()); }
  // Raises an AppError for an index outside the list.
  std::int32_t GetItem(int index) const;

  virtual void Changed();
  virtual void Add(std::int32_t value);
  virtual void AddIntegers(const TIntegerList& other);
  virtual void Clear();
  virtual void Delete(int index);
  virtual void Exchange(int index1, int index2);
  virtual int IndexOf(std::int32_t value) const;
  virtual void Insert(int index, std::int32_t value);
  virtual void Move(int current_index, int new_index);
  virtual void Sort(CompareFunction compare);
  virtual void Assign(const TIntegerList& source);

  // Writes the defined properties ("Points" only when the list holds values)
  // and an end marker; reading replaces the values. A malformed stream
  // raises an AppError.
  void WriteProperties(QDataStream& out) const;
  void ReadProperties(QDataStream& in);

  std::function<void(TIntegerList& sender)> OnChange;

 private:
  void CheckIndex(int index) const;
  void CheckInsertIndex(int index) const;

  std::vector<std::int32_t> items_;
};

}  // namespace lexivane
