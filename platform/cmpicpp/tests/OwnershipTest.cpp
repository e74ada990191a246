// Who owns what: clones survive the request, borrowed objects are never changed,
// handles share one object. A handle kept past its object would show up under
// AddressSanitizer, as the test broker frees what a request made when it ends.
#include "TestBroker.h"

#include <cmpimacs.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace cmpicpp_test {
namespace {

using namespace CmpiCpp;

class Ownership : public BrokerTest {};

TEST_F(Ownership, EverythingTheWrapperMakesSurvivesTheRequest) {
  CmpiObjectPath path = makeCmpiObjectPath(broker, "root/nvt", "ZEL_VLDiskDrive");
  path.setHost("hv01");
  path.addKey("Name", "d1");
  const CmpiInstance instance = makeCmpiInstance(broker, path);
  instance.addProperty("Name", "d1");
  const CmpiArray array = makeCmpiArray(broker, 1, CMPI_uint16);
  array.setElementAt(0, static_cast<unsigned short>(2));
  const CmpiDateTime when = makeCmpiDateTime(broker, 86400L);
  const CmpiArgs args = makeCmpiArgs(broker);
  args.addArg("Status", static_cast<unsigned short>(5));
  std::vector<CmpiObjectPath> kept(3, path);

  endRequest();

  EXPECT_TRUE(path.isOwned() && instance.isOwned() && array.isOwned() && when.isOwned() &&
              args.isOwned());
  EXPECT_EQ(path.str(), "//hv01/root/nvt:ZEL_VLDiskDrive.Name=\"d1\"");
  EXPECT_EQ(instance.getProperty("Name").str(), "d1");
  EXPECT_TRUE(instance.getPath() == path);
  EXPECT_EQ(array.getElementAt(0).as<unsigned short>(), 2);
  EXPECT_EQ(when.getTimeT(), 86400);
  EXPECT_EQ(args.getArg("Status").as<unsigned short>(), 5);
  for (const CmpiObjectPath& p : kept) EXPECT_TRUE(p == path);
}

TEST_F(Ownership, CopyOfABorrowedPathIsAnOwnedClone) {
  CMPIObjectPath* handedIn = raw()->eft->newObjectPath(raw(), "root/nvt", "ZEL_X", nullptr);
  CMAddKey(handedIn, "Name", "a", CMPI_chars);

  const CmpiObjectPath borrowed = CmpiObjectPath::borrow(handedIn);
  EXPECT_FALSE(borrowed.isOwned());
  const CmpiObjectPath copy = borrowed;
  CmpiObjectPath assigned;
  assigned = borrowed;
  EXPECT_TRUE(copy.isOwned());
  EXPECT_NE(copy.get(), borrowed.get());

  endRequest();  // the CIMOM frees the path it handed in

  EXPECT_EQ(copy.str(), "root/nvt:ZEL_X.Name=\"a\"");
  EXPECT_EQ(assigned.str(), "root/nvt:ZEL_X.Name=\"a\"");
}

TEST_F(Ownership, ChangingABorrowedPathLeavesTheCimomsObjectAlone) {
  const CMPIObjectPath* handedIn = rawPath("root/nvt", "ZEL_X");
  CmpiObjectPath path = CmpiObjectPath::borrow(handedIn);
  path.setHost("hv01");
  EXPECT_TRUE(path.isOwned());
  EXPECT_EQ(path.getHost().str(), "hv01");
  EXPECT_EQ(CmpiObjectPath::borrow(handedIn).getHost().str(), "");
}

// Copies of an owned path share its clone; whichever copy is changed gets a clone of its own,
// and the others keep the value they had. The clone lives as long as its last copy.
TEST_F(Ownership, CopiesOfAnOwnedPathShareItUntilOneIsChanged) {
  auto original = std::make_unique<CmpiObjectPath>(makeCmpiObjectPath(broker, "root/nvt", "ZEL_X"));
  original->addKey("Name", "a");
  CmpiObjectPath copy = *original;
  CmpiObjectPath assigned;
  assigned = copy;
  EXPECT_EQ(copy.get(), original->get());
  EXPECT_EQ(assigned.get(), original->get());

  copy.addKey("Name", "b");
  assigned.setHost("hv01");
  EXPECT_NE(copy.get(), original->get());
  EXPECT_NE(assigned.get(), original->get());
  EXPECT_EQ(original->str(), "root/nvt:ZEL_X.Name=\"a\"");
  EXPECT_EQ(copy.str(), "root/nvt:ZEL_X.Name=\"b\"");
  EXPECT_EQ(assigned.str(), "//hv01/root/nvt:ZEL_X.Name=\"a\"");

  // The only holder of a clone changes it in place.
  const CMPIObjectPath* own = copy.get();
  copy.addKey("Name", "c");
  EXPECT_EQ(copy.get(), own);

  CmpiObjectPath kept = *original;
  original.reset();
  endRequest();
  EXPECT_EQ(kept.str(), "root/nvt:ZEL_X.Name=\"a\"");
}

// A note stands for the content of the clone it is kept with: every copy sharing the clone
// sees it, a change drops it (in place) or leaves it behind (on a clone of its own).
class DigestNote : public CmpiObjectPath::Note {
 public:
  using Note::Note;
};

std::shared_ptr<const CmpiObjectPath::Note> noteOf(std::uint64_t digest) {
  return std::make_shared<const DigestNote>(digest);
}

TEST_F(Ownership, ANoteIsSharedByTheCopiesAndDroppedWithTheContentItDescribes) {
  CmpiObjectPath path = makeCmpiObjectPath(broker, "root/nvt", "ZEL_X");
  path.addKey("Name", "a");
  const CmpiObjectPath copy = path;
  EXPECT_TRUE(copy.attachNote(noteOf(1)));
  ASSERT_NE(path.note(), nullptr);
  EXPECT_EQ(path.note()->digest(), 1u);
  EXPECT_FALSE(path.attachNote(noteOf(2)));  // one note per clone: the first stays
  EXPECT_EQ(copy.note()->digest(), 1u);

  CmpiObjectPath changed = copy;
  changed.addKey("Name", "b");  // a clone of its own, without the note
  EXPECT_EQ(changed.note(), nullptr);
  EXPECT_EQ(copy.note()->digest(), 1u);

  // The only holder of a clone changes it in place: every kind of change drops the note.
  const std::vector<std::function<void(CmpiObjectPath&)>> changes = {
      [](CmpiObjectPath& p) { p.addKey("Name", "c"); },
      [](CmpiObjectPath& p) { p.setHost("hv01"); },
      [](CmpiObjectPath& p) { p.setNameSpace("root/other"); },
      [](CmpiObjectPath& p) { p.setClassName("ZEL_Y"); },
  };
  for (const auto& change : changes) {
    EXPECT_TRUE(changed.attachNote(noteOf(3)));
    const CMPIObjectPath* own = changed.get();
    change(changed);
    EXPECT_EQ(changed.get(), own);
    EXPECT_EQ(changed.note(), nullptr);
  }
}

TEST_F(Ownership, BorrowedAndEmptyPathsKeepNoNote) {
  const CmpiObjectPath borrowed = CmpiObjectPath::borrow(rawPath("root/nvt", "ZEL_X"));
  EXPECT_FALSE(borrowed.attachNote(noteOf(1)));
  EXPECT_EQ(borrowed.note(), nullptr);
  const CmpiObjectPath empty;
  EXPECT_FALSE(empty.attachNote(noteOf(1)));
  EXPECT_EQ(empty.note(), nullptr);
  const CmpiObjectPath owned = borrowed;  // a copy of a borrowed path is an owned clone
  EXPECT_TRUE(owned.attachNote(noteOf(1)));
  EXPECT_EQ(CmpiObjectPath::borrow(owned.get()).note(), nullptr);
}

// Equality reads the paths unless they are one object, or both are noted with different
// digests; equal digests alone never make two paths equal.
TEST_F(Ownership, EqualityTrustsNotesOnlyToTellPathsApart) {
  const auto made = [this](const char* name, std::uint64_t digest) {
    CmpiObjectPath path = makeCmpiObjectPath(broker, "root/nvt", "ZEL_X");
    path.addKey("Name", name);
    if (digest != 0) path.attachNote(noteOf(digest));
    return path;
  };
  struct Case {
    const char* what;
    const char* left;
    std::uint64_t leftDigest;  // 0: no note
    const char* right;
    std::uint64_t rightDigest;
    bool equal;
  };
  const Case cases[] = {
      {"equal content, equal digests", "a", 5, "a", 5, true},
      {"other content, equal digests", "a", 5, "b", 5, false},
      {"equal content, other digests (a broken promise shows who decides)", "a", 5, "a", 6, false},
      {"equal content, one side noted", "a", 5, "a", 0, true},
      {"other content, one side noted", "a", 5, "b", 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const CmpiObjectPath left = made(c.left, c.leftDigest);
    const CmpiObjectPath right = made(c.right, c.rightDigest);
    EXPECT_EQ(left == right, c.equal);
    EXPECT_EQ(right == left, c.equal);
  }
  const CmpiObjectPath one = made("a", 5);
  const CmpiObjectPath sharing = one;
  EXPECT_TRUE(one.sameObject(sharing));
  EXPECT_TRUE(one == sharing);
  EXPECT_FALSE(one.sameObject(made("a", 5)));
  EXPECT_FALSE(CmpiObjectPath().sameObject(CmpiObjectPath()));
}

TEST_F(Ownership, MovedFromPathIsEmpty) {
  CmpiObjectPath path = makeCmpiObjectPath(broker, "root/nvt", "ZEL_X");
  CmpiObjectPath moved = std::move(path);
  EXPECT_TRUE(path.empty());  // the moved-from state
  EXPECT_FALSE(moved.empty());
}

TEST_F(Ownership, EmptyPathNeedsNoBrokerAndCannotBeChanged) {
  const CmpiObjectPath empty = makeCmpiObjectPath(CmpiBroker());
  EXPECT_TRUE(empty.empty());
  EXPECT_EQ(empty.get(), nullptr);
  EXPECT_EQ(empty.str(), "");
  EXPECT_TRUE(empty.getClassName().empty());
  EXPECT_EQ(empty.getKeyCount(), 0u);
  CmpiObjectPath copy = empty;
  EXPECT_TRUE(copy.empty());
  EXPECT_THROW(copy.addKey("Name", "x"), CmpiStatus);
  EXPECT_THROW(copy.setHost("hv01"), CmpiStatus);
}

TEST_F(Ownership, InstanceCopiesShareOneInstance) {
  const CmpiInstance original =
      makeCmpiInstance(broker, makeCmpiObjectPath(broker, "root/nvt", "ZEL_ComputerSystem"));
  CmpiInstance copy = original;
  const CmpiInstance& constRef = original;
  copy.addProperty("Status", "OK");
  constRef.addProperty("Dedicated", static_cast<unsigned short>(2));

  EXPECT_EQ(copy.get(), original.get());
  EXPECT_EQ(original.getPropertyCount(), 2u);
  EXPECT_EQ(original.getProperty("Status").str(), "OK");

  const CmpiArray array = makeCmpiArray(broker, 1, CMPI_string);
  const CmpiArray arrayCopy = array;
  arrayCopy.setElementAt(0, "x");
  EXPECT_EQ(array.getElementAt(0).str(), "x");
}

TEST_F(Ownership, ChangingABorrowedInstanceClonesItForAllHandles) {
  const CMPIInstance* handedIn =
      raw()->eft->newInstance(raw(), rawPath("root/nvt", "ZEL_X"), nullptr);
  const CmpiInstance borrowed = CmpiInstance::borrow(handedIn);
  const CmpiInstance other = borrowed;
  EXPECT_FALSE(borrowed.isOwned());

  other.addProperty("Added", true);

  EXPECT_TRUE(borrowed.isOwned());
  EXPECT_EQ(borrowed.get(), other.get());
  EXPECT_EQ(borrowed.getPropertyCount(), 1u);
  EXPECT_EQ(CmpiInstance::borrow(handedIn).getPropertyCount(), 0u);

  endRequest();
  EXPECT_TRUE(other.getProperty("Added").as<bool>());
}

TEST_F(Ownership, NullHandlesThrowInsteadOfCrashing) {
  const CmpiInstance instance;
  EXPECT_TRUE(instance.isNull());
  EXPECT_THROW(instance.addProperty("P", 1), CmpiStatus);
  EXPECT_THROW(instance.getProperty("P"), CmpiStatus);
  const CmpiArray array;
  EXPECT_THROW(array.getSize(), CmpiStatus);
  const CmpiDateTime dateTime;
  EXPECT_THROW(dateTime.getTimeT(), CmpiStatus);
  EXPECT_THROW(makeCmpiInstance(broker, CmpiObjectPath()), CmpiStatus);
}

}  // namespace
}  // namespace cmpicpp_test
