/*
 * Checks the integer list: adding, finding, sorting, editing with one change notice per edit, and
 * index checks that raise AppError and leave the list as it was. It also checks copying, and
 * writing to and reading from a data stream, damaged streams included. The helpers copy the items
 * into a vector and write the list's properties into a byte array.
 */
#include "tips/integer_list.h"

#include "platform/errors.h"

#include <QBuffer>
#include <gtest/gtest.h>

#include <vector>

namespace lexivane {
namespace {

std::vector<std::int32_t> Values(const TIntegerList& list) {
  std::vector<std::int32_t> values;
  for (int i = 0; i < list.GetCount(); ++i) values.push_back(list.GetItem(i));
  return values;
}

void Fill(TIntegerList& list, const std::vector<std::int32_t>& values) {
  for (std::int32_t value : values) list.Add(value);
}

QByteArray Written(const TIntegerList& list) {
  QByteArray bytes;
  QDataStream out(&bytes, QIODevice::WriteOnly);
  list.WriteProperties(out);
  return bytes;
}

TEST(IntegerListTest, AddIndexOfAndSort) {
  TIntegerList list;
  Fill(list, {5, -2, 9, 5});
  EXPECT_EQ(Values(list), (std::vector<std::int32_t>{5, -2, 9, 5}));
  // IndexOf gives the first match, so the second 5 at index 3 is never returned.
  EXPECT_EQ(list.IndexOf(5), 0);
  EXPECT_EQ(list.IndexOf(7), -1);
  list.Sort(CompareIntegers);
  EXPECT_EQ(Values(list), (std::vector<std::int32_t>{-2, 5, 5, 9}));
}

TEST(IntegerListTest, EditingOperationsAndTheirNotices) {
  TIntegerList list;
  int notices = 0;
  list.OnChange = [&](TIntegerList& sender) {
    EXPECT_EQ(&sender, &list);
    ++notices;
  };
  Fill(list, {1, 2, 3});
  list.Insert(0, 0);
  list.Exchange(0, 3);
  list.Move(0, 2);
  list.Delete(1);
  // Traced: {0,1,2,3} after Insert, {3,1,2,0} after Exchange, {1,2,3,0} after Move, {1,3,0} after
  // Delete.
  EXPECT_EQ(Values(list), (std::vector<std::int32_t>{1, 3, 0}));
  // Three adds plus one notice for each of the four edits; the Sort below sends none.
  EXPECT_EQ(notices, 7);
  list.Sort(CompareIntegers);
  EXPECT_EQ(notices, 7);
  list.Clear();
  EXPECT_EQ(list.GetCount(), 0);
  EXPECT_EQ(notices, 8);
}

TEST(IntegerListTest, IndexesOutsideTheListRaise) {
  TIntegerList list;
  Fill(list, {1, 2});
  EXPECT_THROW(list.GetItem(2), AppError);
  EXPECT_THROW(list.GetItem(-1), AppError);
  EXPECT_THROW(list.Delete(2), AppError);
  EXPECT_THROW(list.Exchange(0, 5), AppError);
  EXPECT_THROW(list.Insert(3, 0), AppError);
  EXPECT_THROW(list.Move(2, 2), AppError);
  // Each refused call left the list as it was.
  EXPECT_EQ(Values(list), (std::vector<std::int32_t>{1, 2}));
}

TEST(IntegerListTest, AssignAndAddIntegers) {
  TIntegerList source;
  Fill(source, {3, 1});
  TIntegerList target;
  Fill(target, {7});
  int notices = 0;
  target.OnChange = [&](TIntegerList&) { ++notices; };
  target.Assign(source);
  EXPECT_EQ(Values(target), Values(source));
  EXPECT_EQ(notices, 4);  // the clearing, two adds, the whole addition
  // Adding the list to itself appends only the items it held at the start.
  target.AddIntegers(target);
  EXPECT_EQ(Values(target), (std::vector<std::int32_t>{3, 1, 3, 1}));
}

TEST(IntegerListTest, StreamRoundTrip) {
  TIntegerList list;
  // The ends of the 32-bit range, so the stream must carry values unchanged.
  Fill(list, {0, -1, 2147483647, -2147483647 - 1});
  const QByteArray bytes = Written(list);
  EXPECT_TRUE(bytes.contains("Points"));
  TIntegerList read;
  Fill(read, {42});
  QDataStream in(bytes);
  // Reading replaces the 42 rather than appending to it.
  read.ReadProperties(in);
  EXPECT_EQ(Values(read), Values(list));
}

TEST(IntegerListTest, EmptyListWritesNoPoints) {
  TIntegerList empty;
  const QByteArray bytes = Written(empty);
  EXPECT_FALSE(bytes.contains("Points"));
  TIntegerList read;
  Fill(read, {42});
  QDataStream in(bytes);
  // A stream without the property still empties the list.
  read.ReadProperties(in);
  EXPECT_EQ(read.GetCount(), 0);
}

TEST(IntegerListTest, DamagedStreamsRaise) {
  TIntegerList list;
  Fill(list, {1, 2});
  const QByteArray bytes = Written(list);
  // Cut after one byte, after eight, and one byte short of the end.
  for (int cut : {1, 8, static_cast<int>(bytes.size()) - 1}) {
    QDataStream in(bytes.left(cut));
    TIntegerList read;
    EXPECT_THROW(read.ReadProperties(in), AppError) << cut;
  }
  QByteArray other;
  QDataStream out(&other, QIODevice::WriteOnly);
  out << QByteArray("Other");
  QDataStream in(other);
  // A property under another name is refused too.
  EXPECT_THROW(list.ReadProperties(in), AppError);
}

}  // namespace
}  // namespace lexivane
