/*
 * Checks the parser's atom list, whose atoms sit between a root ttBegin and ttEnd and refer to
 * their partners by index. Because links are indices, each insertion or deletion has to renumber
 * them. A list needs reset before add works; atoms are made with neu on the list that will hold
 * them and then handed over by add, insertUnchecked or replace. The tests cover this renumbering,
 * the error messages, the index and letter tests, and the contents of many atoms across resets.
 */
#include "support/Errors.h"
#include "support/Zahltext.h"
#include "tex/parser/TexAtomList.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using namespace quotaro;

namespace {

// The position is a fixed 1, as no test that uses this helper looks at it.
TAtomZeiger<TTexAtom> charAtom(TTexAtomList& l, const std::string& s) { return l.neu<TTexAtom>(s, ttChar, 1); }

// Runs the call and returns the message it throws, so error cases can stand in a table.
std::string errorOf(const std::function<void()>& f)
{
    try {
        f();
    } catch (const Exception& e) {
        return e.what();
    }
    return "no error";
}

// Root pair around "a { b } c": the group's begin and end link to each other.
struct GroupList : ::testing::Test {
    TTexAtomList l;
    void SetUp() override
    {
        l.reset();
        l.add(charAtom(l, "a"));
        l.add(l.neu<TTexBegin>("{", ttBegin, 2));
        l.add(charAtom(l, "b"));
        l.add(l.neu<TTexAtom>("}", ttEnd, 4));
        l.add(charAtom(l, "c"));
        // With the root begin at 0, "a" is at 1, "{" at 2, "b" at 3, "}" at 4, "c" at 5 and the
        // root end at 6. The group's links are set by hand.
        l.atom(2).FLink = 4;
        l.atom(4).FLink = 2;
    }
};

} // namespace

TEST(AtomList, ResetLeavesTheLinkedRootPair)
{
    TTexAtomList l;
    EXPECT_TRUE(l.isEmpty());
    l.reset();
    // A second reset must start again with two atoms and not add another pair.
    l.reset();
    ASSERT_EQ(l.getLength(), 2);
    // The cast to a reference throws if the root is not really a TTexBegin.
    const auto& begin = dynamic_cast<const TTexBegin&>(l.atom(0));
    EXPECT_EQ(begin.FTyp, ttBegin);
    EXPECT_EQ(begin.FStr, "");
    EXPECT_EQ(begin.FPosInString, 0);
    EXPECT_EQ(begin.FLink, 1);
    // With a single line in the block, the link to the next line points to the block's end.
    EXPECT_EQ(begin.FLinkNextLineInCurrentBlockElseEnd, 1);
    EXPECT_EQ(l.atom(1).FTyp, ttEnd);
    EXPECT_EQ(l.atom(1).FLink, 0);
    // The cursor stands on the root end, so the next add goes in front of it.
    EXPECT_EQ(l.FCursor.FPos, 1);

    l.add(charAtom(l, "x"));
    EXPECT_EQ(l.atom(1).FStr, "x");
    EXPECT_EQ(l.high(), 2);
    // The end moved from 1 to 2 and both links followed. The reference taken before the add still
    // reads the root, so growing the list does not move its atoms.
    EXPECT_EQ(begin.FLink, 2);
    EXPECT_EQ(begin.FLinkNextLineInCurrentBlockElseEnd, 2);
}

TEST(AtomList, MisuseRaisesItsMessageInTheOrderOfTheChecks)
{
    TTexAtomList empty;
    TTexAtomList noEnd;
    noEnd.reset();
    // Index 2 is one past the end and allowed. It puts "x" behind the root end, so the last atom
    // is no longer a ttEnd.
    noEnd.insertUnchecked(2, charAtom(noEnd, "x"));
    TTexAtomList two;
    two.reset();

    // The order of the checks matters where several apply. Delete(-1, 5) is reported for its left
    // index, though the right one is out of bounds too, and Delete(3, 2) for its right index
    // before the two are compared. For insertion the length itself is still a valid index, so with
    // two atoms 2 is accepted and 3 is not.
    const std::pair<std::function<void()>, std::string> cases[] = {
        {[&] { empty.add(charAtom(empty, "x")); },
         "Error in TTexFormel.add: Tried to add an element, but ttBegin- and ttEnd-Delimiters are missing"},
        {[&] { noEnd.add(charAtom(noEnd, "x")); },
         "Error in TTexFormel.add: Tried to add an element, but ttEnd-Delimiter is missing"},
        {[&] { two.insertUnchecked(-1, charAtom(two, "x")); }, "Error in TTexFormel.insert: Index -1 is out of bounds"},
        {[&] { two.insertUnchecked(3, charAtom(two, "x")); }, "Error in TTexFormel.insert: Index 3 is out of bounds"},
        {[&] { empty.Delete(0, 0); }, "Error in TTexFormel.delete: Formula is empty"},
        {[&] { two.Delete(-1, 5); }, "Error in TTexFormel.delete: Left index -1 is out of bounds"},
        {[&] { two.Delete(3, 2); }, "Error in TTexFormel.delete: Right index 2 is out of bounds"},
        {[&] { two.Delete(1, 0); }, "Error in TTexFormel.delete: Left index 1 is greater than right index 0"},
        {[&] { empty.atom(0); }, "Error in TTexFormel.get: Formula is empty"},
        {[&] { two.atom(-1); }, "Error in TTexFormel.get: Index -1 is out of bounds"},
        {[&] { two.atom(2); }, "Error in TTexFormel.get: Index 2 is out of bounds"},
        {[&] { two.replace(2, charAtom(two, "x")); }, "Error in TTexFormel.replace: Index 2 is out of bounds"},
    };
    for (const auto& [call, message] : cases)
        EXPECT_EQ(errorOf(call), message);
    // The rejected calls left the list with its root pair alone.
    EXPECT_EQ(two.getLength(), 2);
}

TEST_F(GroupList, InsertMovesLinksAtAndBeyondTheIndex)
{
    // Index 4 is where "}" stands, so it moves to 5 and the link to it follows. Its own link to 2
    // lies before the index and stays. The root end goes from 6 to 7.
    l.insertUnchecked(4, charAtom(l, "x"));
    EXPECT_EQ(l.atom(2).FLink, 5);
    EXPECT_EQ(l.atom(5).FLink, 2);
    EXPECT_EQ(l.atom(0).FLink, 7);
    EXPECT_EQ(dynamic_cast<TTexBegin&>(l.atom(0)).FLinkNextLineInCurrentBlockElseEnd, 7);

    l.insertUnchecked(l.getLength(), charAtom(l, "y"));
    EXPECT_EQ(l.atom(l.high()).FStr, "y");
}

TEST_F(GroupList, DeleteBeforeAPairLowersBothLinks)
{
    // With one argument a single atom goes. Everything behind it moves down by one: "{" to 1, "}"
    // to 3 and the root end to 5.
    l.Delete(1);
    EXPECT_EQ(l.atom(1).FLink, 3);
    EXPECT_EQ(l.atom(3).FLink, 1);
    EXPECT_EQ(l.atom(0).FLink, 5);
    EXPECT_EQ(dynamic_cast<TTexBegin&>(l.atom(0)).FLinkNextLineInCurrentBlockElseEnd, 5);
}

TEST_F(GroupList, DeleteOfALinkedAtomClearsTheLinkToIt)
{
    // Both bounds are inclusive, so "b" and "}" go. The "{" at 2 loses its partner and gets -1,
    // while "c" moves from 5 to 3 and the root end from 6 to 4.
    l.Delete(3, 4);
    EXPECT_EQ(l.atom(2).FLink, -1);
    EXPECT_EQ(l.atom(3).FStr, "c");
    EXPECT_EQ(l.atom(0).FLink, 4);
    EXPECT_EQ(l.atom(4).FLink, 0);
}

TEST_F(GroupList, ReplaceKeepsEveryLink)
{
    l.replace(2, l.neu<TTexBegin>("[", ttBegin, 2));
    EXPECT_EQ(l.atom(2).FStr, "[");
    // The new atom arrives with its own unset link and does not take over the 4 of the one it
    // replaces, while links pointing to index 2 stay.
    EXPECT_EQ(l.atom(2).FLink, -1);
    EXPECT_EQ(l.atom(4).FLink, 2);
}

TEST_F(GroupList, IndexTestsAreFalseOutsideTheList)
{
    EXPECT_TRUE(l.isStringAtIndex("{", 2));
    EXPECT_FALSE(l.isStringAtIndex("{", 3));
    // Outside the list the answer is false where atom would throw, even for an empty string, which
    // is also the text of the root begin.
    EXPECT_FALSE(l.isStringAtIndex("", -1));
    EXPECT_FALSE(l.isStringAtIndex("", l.getLength()));
    EXPECT_TRUE(l.isTypAtIndex(ttEnd, l.high()));
    EXPECT_FALSE(l.isTypAtIndex(ttBegin, -1));
    EXPECT_FALSE(l.isTypAtIndex(ttEnd, l.getLength()));
}

TEST(AtomList, LettersAreAsciiAndTheGermanUmlauts)
{
    for (const char32_t c : std::u32string_view(U"AZazÄÖÜßäöü"))
        EXPECT_TRUE(TTexAtomList::isLetter(c));
    // "@", "[", "`" and "{" are the direct neighbours of A, Z, a and z, so they catch a range that
    // is one too wide.
    for (const char32_t c : std::u32string_view(U"09éµ€²³@[`{ "))
        EXPECT_FALSE(TTexAtomList::isLetter(c));
    EXPECT_TRUE(TTexAtomList::isNumber(U'0'));
    EXPECT_FALSE(TTexAtomList::isNumber(U'²'));
}

// Many blocks' worth of atoms of different sizes, one with a text too long
// for the string's own buffer: every atom keeps its contents, also when the
// list starts anew and places atoms of other kinds where the old ones were.
TEST(AtomList, ManyAtomsOfMixedKindsKeepTheirContentsAcrossResets)
{
    TTexAtomList l;
    for (int runde = 0; runde < 2; ++runde) {
        l.reset();
        TTexAtoms atoms;
        for (int i = 0; i < 5000; ++i) {
            const std::string s = GanzzahlText(i);
            // Adding the round shifts the kinds by one, so in the second round each index holds a
            // different kind than in the first.
            switch ((i + runde) % 3) {
            case 0:
                atoms.push_back(l.neu<TTexText>("\\text", ttText, i, s + " ist lang genug für einen eigenen Puffer"));
                break;
            case 1:
                atoms.push_back(l.neu<TTexBegin>("{", ttBegin, i));
                break;
            default:
                atoms.push_back(l.neu<TTexAtom>(s, ttChar, i));
            }
        }
        // The atoms are handed over in one call and go between the root pair, which makes 5000 +
        // 2.
        l.add(std::move(atoms));
        ASSERT_EQ(l.getLength(), 5002);
        // Mismatches are counted and reported once per round instead of in thousands of messages.
        int falsch = 0;
        for (int i = 0; i < 5000; ++i) {
            // The root begin takes index 0, so atom i stands at i + 1.
            const TTexAtom& a = l.atom(i + 1);
            const std::string s = GanzzahlText(i);
            switch ((i + runde) % 3) {
            case 0:
                // The type is tested first, so the cast to TTexText is reached only for an atom
                // that is marked ttText.
                falsch += a.FTyp != ttText
                          || static_cast<const TTexText&>(a).text() != s + " ist lang genug für einen eigenen Puffer";
                break;
            case 1:
                falsch += a.FTyp != ttBegin || a.FStr != "{";
                break;
            default:
                falsch += a.FTyp != ttChar || a.FStr != s;
            }
            falsch += a.FPosInString != i;
        }
        EXPECT_EQ(falsch, 0) << "round " << runde;
    }
}
