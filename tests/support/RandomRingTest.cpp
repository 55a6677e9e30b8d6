/*
 * Exercises a ring that hands out its elements in order and, once past the last, reshuffles,
 * stays, restarts or relies on a callback, depending on its end mode. The position may equal the
 * number of elements; the ring is then over, and the next draw deals with that before it returns
 * anything. Random steps take a TZufall from the caller, which the tests build from constants.
 * Many checks read FList directly to see the order that draws and edits leave behind.
 */
#include "support/RandomRing.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

using namespace quotaro;

namespace {

// FList can have more slots than elements, so only the first FCount entries count.
std::vector<int> elements(const TRandomRing<int>& r) { return {r.FList.begin(), r.FList.begin() + r.FCount}; }

// Fills the ring in ascending order without shuffling, so a test knows each element's place.
// Swapped bounds work too: ring(5, 1) holds 1 to 5.
TRandomRingInt ring(int lb, int ub, TEOR eor = EOR_PERMUTE, int avoiding = 0)
{
    TRandomRingInt r(eor, avoiding);
    r.addFromTo(lb, ub);
    return r;
}

} // namespace

TEST(RandomRing, DrawingCycleReshufflesAfterTheLastElement)
{
    TZufall z(1);
    auto r = ring(0, 2);
    EXPECT_EQ(r.get(z), 0);
    EXPECT_EQ(r.get(z), 1);
    EXPECT_EQ(r.get(z), 2);
    // Position 3 is one past the last index. The reshuffle waits for the next draw, whose result
    // is therefore compared with the new first slot, not with a fixed number.
    EXPECT_EQ(r.getPos(), 3);
    EXPECT_TRUE(r.isOver());
    const int fourth = r.get(z);
    EXPECT_EQ(fourth, r.FList[0]);
    EXPECT_EQ(r.getPos(), 1);
}

TEST(RandomRing, EndModes)
{
    TZufall z(0);
    auto stay = ring(1, 3, EOR_STAY);
    for (int i = 0; i < 3; ++i)
        stay.get(z);
    EXPECT_EQ(stay.get(z), 3);
    EXPECT_EQ(stay.get(z), 3);

    auto first = ring(1, 3, EOR_GOTO_FIRST);
    for (int i = 0; i < 3; ++i)
        first.get(z);
    EXPECT_EQ(first.get(z), 1);

    // EOR_NONE relies on its callback to make the ring drawable again.
    TRandomRingInt none(EOR_NONE);
    // The second draw finds position 1 equal to the count 1 and runs the callback. The added 8
    // lands at index 1, just where the position stands, and is drawn.
    none.add(7);
    int calls = 0;
    none.SetCallOnEOR([&] {
        ++calls;
        none.add(8);
    });
    EXPECT_EQ(none.get(z), 7);
    EXPECT_EQ(none.get(z), 8);
    EXPECT_EQ(calls, 1);

    // A callback that leaves the ring over is an error, not a read past the end.
    TRandomRingInt broken(EOR_NONE);
    broken.add(1);
    broken.get(z);
    EXPECT_THROW(broken.get(z), Exception);
}

TEST(RandomRing, SingleElementAlwaysReturnsIt)
{
    TZufall z(0);
    // An avoiding length of 3 cannot be kept with one element; the ring must go on drawing all the
    // same.
    auto r = ring(5, 5, EOR_PERMUTE, 3);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(r.get(z), 5);
}

TEST(RandomRing, TwoElementsShuffleFreelyWhateverTheAvoidingLength)
{
    TZufall z(2);
    // Enforcing any distance on two elements would make them alternate strictly. The order 0, 1
    // followed by 1, 0 must stay possible, so some element comes twice running.
    auto r = ring(0, 1, EOR_PERMUTE, 5);
    int repeats = 0;
    int last = -1;
    for (int i = 0; i < 400; ++i) {
        const int e = r.get(z);
        repeats += e == last;
        last = e;
    }
    EXPECT_GT(repeats, 0);
}

TEST(RandomRing, AvoidingLengthHoldsAcrossReshuffles)
{
    TZufall z(3);
    auto r = ring(0, 240, EOR_PERMUTE, 20);
    r.permute(z);
    std::map<int, int> lastDraw;
    int minGap = 1 << 30;
    // Sixty passes through 241 elements. The gap counts the draws in between: an element drawn at
    // 10 and again at 31 has a gap of 20, the least allowed.
    for (int draw = 0; draw < 241 * 60; ++draw) {
        const int e = r.get(z);
        if (auto it = lastDraw.find(e); it != lastDraw.end())
            minGap = std::min(minGap, draw - it->second - 1);
        lastDraw[e] = draw;
    }
    EXPECT_GE(minGap, 20);
}

TEST(RandomRing, PermuteRangeLeavesOutsideAloneAndIsFair)
{
    TZufall z(4);
    int swapped = 0;
    const int trials = 4000;
    for (int t = 0; t < trials; ++t) {
        auto r = ring(0, 2);
        // Both bounds are inclusive, so only the last two of three elements may trade places. A
        // fair shuffle swaps them in about half of the trials; 0.05 is some six standard
        // deviations at 4000 trials.
        r.permute(z, 1, 2);
        ASSERT_EQ(r.FList[0], 0);
        swapped += r.FList[1] == 2;
    }
    EXPECT_NEAR(swapped / double(trials), 0.5, 0.05);

    // Negative bounds count from the end.
    auto r = ring(0, 4);
    // With five elements, -2 and -1 mean the indices 3 and 4, so the first three keep their
    // places.
    r.permute(z, -2, -1);
    EXPECT_EQ((std::vector<int>(r.FList.begin(), r.FList.begin() + 3)), (std::vector<int>{0, 1, 2}));
}

TEST(RandomRing, PermuteNoRepNeverPutsTheLastFirst)
{
    TZufall z(5);
    for (int t = 0; t < 500; ++t) {
        auto r = ring(0, 4);
        r.permuteNoRep(z);
        // 4 stood last and would have been drawn last, so starting the new order with it would
        // repeat it at once. The multiset then shows that no element was lost or doubled.
        ASSERT_NE(r.FList[0], 4);
        std::multiset<int> s(r.FList.begin(), r.FList.begin() + r.FCount);
        ASSERT_EQ(s, (std::multiset<int>{0, 1, 2, 3, 4}));
    }
}

TEST(RandomRing, MoveByPostponesTheCurrentElement)
{
    TZufall z(6);
    // Enough room ahead: a plain move.
    auto r = ring(0, 9);
    r.goToPos(2);
    // Element 2 goes from index 2 to 5, and 3, 4 and 5 each move up one place. The result 0 means
    // that nothing reached past the end.
    EXPECT_EQ(r.moveBy(z, 3), 0);
    EXPECT_EQ(elements(r), (std::vector<int>{0, 1, 3, 4, 5, 2, 6, 7, 8, 9}));

    // Past the end: drawn elements are brought back behind the undrawn ones,
    // and the current element comes up again after `steps` draws.
    for (int steps = 3; steps <= 6; ++steps) {
        auto q = ring(0, 9);
        q.goToPos(7);
        const int over = q.moveBy(z, steps);
        // The result is how far the target lies past the last index: from 7 with 3 steps it is 10,
        // one beyond 9. The position falls back by the same amount, to 6, leaving three draws
        // before element 7 at the end.
        EXPECT_EQ(over, 7 + steps + 1 - 10);
        std::multiset<int> s(q.FList.begin(), q.FList.begin() + 10);
        ASSERT_EQ(s.size(), 10u);
        EXPECT_EQ(q.FList[9], 7);
        EXPECT_EQ(9 - q.getPos(), steps);
    }

    // With an avoiding length the most recent draws stay out of the block.
    z = TZufall(7);
    auto a = ring(0, 9);
    a.goToPos(8);
    const int over = a.moveBy(z, 4, 2);
    EXPECT_EQ(over, 3);
    EXPECT_EQ(a.FList[9], 8);
    // 7 and 6 were the last two drawn before the current 8, so an avoiding length of 2 keeps them
    // out of the elements brought back. Index 9 is left out because it holds the 8 itself.
    for (int i = a.getPos(); i < 9; ++i)
        EXPECT_TRUE(a.FList[i] != 7 && a.FList[i] != 6) << a.toString();
}

TEST(RandomRing, EditingOperations)
{
    TZufall z(0);
    auto r = ring(5, 1);
    EXPECT_EQ(elements(r), (std::vector<int>{1, 2, 3, 4, 5}));
    // The value comes first, then the index; an index equal to the count appends. After addFront
    // the 9 sits at index 6, where deleteAt removes it.
    r.insertAt(9, r.Count());
    EXPECT_EQ(r.FList[5], 9);
    r.addFront(0).deleteAt(6);
    EXPECT_EQ(elements(r), (std::vector<int>{0, 1, 2, 3, 4, 5}));
    r.goToPos(2);
    // The new element takes the current position and pushes the old one back, so replace and
    // deleteCurrent then act on the 7 just inserted.
    r.insert(7);
    EXPECT_EQ(elements(r), (std::vector<int>{0, 1, 7, 2, 3, 4, 5}));
    r.replace(8).deleteCurrent();
    EXPECT_EQ(elements(r), (std::vector<int>{0, 1, 2, 3, 4, 5}));
    r.moveToEnd(r.high());
    EXPECT_EQ(elements(r), (std::vector<int>{0, 1, 2, 3, 4, 5}));
    // This swaps with the last element and shifts nothing in between. moveElementToEnd looks for
    // the value 5, not the index, and so undoes the swap; move does shift the others.
    r.moveToEnd(1);
    EXPECT_EQ(elements(r), (std::vector<int>{0, 5, 2, 3, 4, 1}));
    r.moveElementToEnd(5);
    EXPECT_EQ(elements(r), (std::vector<int>{0, 1, 2, 3, 4, 5}));
    r.move(0, 3);
    EXPECT_EQ(elements(r), (std::vector<int>{1, 2, 3, 0, 4, 5}));
    EXPECT_EQ(r.toString(), "1;2;►3;0;4;5");
    r.goToPos(99).goToFirst();
    EXPECT_EQ(r.getPos(), 0);

    TRandomRingBool b(EOR_STAY);
    b.add(true).add(false);
    b.get(z);
    b.get(z);
    // The marker stands before the current element, or behind the last one when the ring is over.
    EXPECT_EQ(b.toString(), "W;F►");
}

TEST(RandomRing, CapacityGrowsGeometricallyAndClearKeepsSettings)
{
    TZufall z(0);
    TRandomRingInt r(EOR_GOTO_FIRST, 3);
    int calls = 0;
    r.SetCallOnEOR([&] { ++calls; });
    r.add(1);
    EXPECT_EQ(r.FList.size(), 5u);
    r.addX(2, 5);
    EXPECT_EQ(r.FList.size(), 10u);
    r.clear();
    EXPECT_EQ(r.FList.size(), 10u);
    EXPECT_EQ(r.FEor, EOR_GOTO_FIRST);
    EXPECT_EQ(r.AvoidingLength(), 3);
    // The callback set before clear still runs: the first draw takes the 4, the second finds the
    // ring over, calls back once and starts again at the first element.
    r.add(4);
    r.get(z);
    r.get(z);
    EXPECT_EQ(calls, 1);
}

TEST(RandomRing, ErrorsLeaveTheRingUnchanged)
{
    TZufall z(0);
    TRandomRingInt empty;
    const auto message = [](auto&& f) {
        try {
            f();
        } catch (const Exception& e) {
            return std::string(e.what());
        }
        return std::string("no error");
    };
    EXPECT_EQ(message([&] { empty.get(z); }), "Error: Ring is empty.");
    EXPECT_EQ(message([&] { empty.getElementAt(0); }), "Error: Ring is empty.");
    EXPECT_EQ(message([&] { empty.getRandom(z); }), "Error: Ring is empty.");
    empty.goToNext(z);
    EXPECT_EQ(empty.getPos(), 0);

    auto r = ring(1, 3);
    const auto before = elements(r);
    EXPECT_EQ(message([&] { r.getElementAt(3); }), "Error: Index out of bounds.");
    EXPECT_EQ(message([&] { r.SetAvoidingLength(-1); }), "Error in TRandomRing.SetAvoidingLength: negative value");
    // With three elements, index 3 would still append, so 4 is the first one insertAt refuses;
    // reading and replacing already stop at 3.
    EXPECT_EQ(message([&] { r.insertAt(0, 4); }), "Error in TRandomRing<T>.insertAt: Index out of bounds");
    EXPECT_EQ(message([&] { r.replaceAt(0, 3); }), "Error in TRandomRing<T>.replaceAt: Index out of bounds");
    EXPECT_EQ(message([&] { r.deleteAt(-1); }), "Error in TRandomRing<T>.deleteAt: Index out of bounds");
    r.goToPos(2);
    // This steps from the last element to position 3, where there is no current element to replace
    // or delete.
    r.goToNext(z);
    EXPECT_EQ(message([&] { r.replace(0); }), "Error in TRandomRing<T>.replace: Index out of bounds");
    EXPECT_EQ(message([&] { r.deleteCurrent(); }), "Error in TRandomRing<T>.delete: Index out of bounds");
    EXPECT_EQ(elements(r), before);
    EXPECT_EQ(r.AvoidingLength(), 0);
}
