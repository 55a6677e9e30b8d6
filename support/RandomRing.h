/*
 * Deals out a list in order and decides what happens at its end. getElement reads at FPos, get
 * also steps on, and a ring that is over goes through handleEOR, which runs the callback and then
 * applies the policy in FEor. The editing and ordering methods treat FPos as a plain index and,
 * apart from clear, copyAllElementsFrom and moveBy, leave it alone. Two subclasses fix the element
 * type to int and bool.
 */
#pragma once

#include "support/Errors.h"
#include "support/Random.h"

#include <algorithm>
#include <functional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace quotaro {

// What a draw or a step does when it finds the ring over.
enum TEOR { EOR_NONE, EOR_STAY, EOR_GOTO_FIRST, EOR_PERMUTE };

// An ordered list with a read position; drawing past the end reshuffles (by
// default). Whatever draws takes the generator from its caller. The avoiding
// length keeps the most recently drawn elements out of the first draws of the
// next pass. The ring never owns what elements refer to.
template <typename T> class TRandomRing {
public:
    // FList's length is the capacity; only the first FCount places are in use.
    std::vector<T> FList;
    int FCount = 0;
    // FCount itself means over, so an empty ring counts as over too.
    int FPos = 0;
    TEOR FEor = EOR_PERMUTE;
    // Only the permute without bounds reads this; permuteAll, permuteNoRep and moveBy take no
    // notice of it.
    int FAvoidingLength = 0;
    std::function<void()> FCallOnEOR;

    TRandomRing() = default;
    explicit TRandomRing(TEOR eor_)
        : FEor(eor_)
    {
    }
    TRandomRing(TEOR eor_, int AvoidingLength_)
        : FEor(eor_),
          FAvoidingLength(AvoidingLength_)
    {
    }
    // The callback is copied along with the elements, so a copy that reaches its end calls the
    // same code with the same captured pointers.
    TRandomRing(const TRandomRing&) = default;
    TRandomRing& operator=(const TRandomRing&) = default;
    virtual ~TRandomRing() = default;

    int Count() const { return FCount; }
    int AvoidingLength() const { return FAvoidingLength; }

    TRandomRing& SetAvoidingLength(int L)
    {
        if (L < 0)
            throw Exception("Error in TRandomRing.SetAvoidingLength: negative value");
        FAvoidingLength = L;
        return *this;
    }
    TRandomRing& SetCallOnEOR(std::function<void()> CallOnEOR_)
    {
        FCallOnEOR = std::move(CallOnEOR_);
        return *this;
    }
    TRandomRing& clear()
    {
        // FList keeps its length for reuse; policy, avoiding length and callback stay as set.
        FCount = 0;
        FPos = 0;
        return *this;
    }
    TRandomRing& reset() { return clear(); }

    int high() const { return FCount - 1; }
    int getLength() const { return FCount; }
    int getPos() const { return FPos; }
    bool isEmpty() const { return FCount == 0; }
    bool isOver() const { return FPos >= FCount; }
    static constexpr bool TypeIsInteger() { return std::is_same_v<T, int>; }

    // --- drawing

    T getElement(TZufall& Zufall)
    {
        requireNotEmpty();
        // The end is handled by the draw that finds it, not by the one that took the last element,
        // so after the last get the ring can still be seen as over.
        if (isOver())
            handleEOR(Zufall);
        // Only a callback of an EOR_NONE ring can leave the position invalid.
        if (FPos < 0 || FPos >= FCount)
            throw Exception("Error: Ring is over.");
        return FList[FPos];
    }
    T get(TZufall& Zufall)
    {
        T e = getElement(Zufall);
        // getElement left a valid position, so this step only increments and cannot reshuffle.
        goToNext(Zufall);
        return e;
    }
    T getElementAt(int p) const
    {
        requireNotEmpty();
        if (p < 0 || p > high())
            throw Exception("Error: Index out of bounds.");
        return FList[p];
    }
    T getRandom(TZufall& Zufall) const
    {
        // Position and order stay as they are, so the same element can come up again at once.
        requireNotEmpty();
        return FList[Zufall.Unter(FCount)];
    }

    // --- navigation

    TRandomRing& goToNext(TZufall& Zufall)
    {
        if (isEmpty())
            return *this;
        // Leaving the last element only makes the ring over. A further step triggers the policy,
        // which sets the position itself, so EOR_GOTO_FIRST lands on place 0, not 1.
        if (FPos < FCount)
            ++FPos;
        else
            handleEOR(Zufall);
        return *this;
    }
    TRandomRing& goToPrev()
    {
        // From a ring that is over this returns to the last element.
        if (!isEmpty() && FPos > 0)
            --FPos;
        return *this;
    }
    TRandomRing& goToFirst()
    {
        FPos = 0;
        return *this;
    }
    TRandomRing& goToPos(int p)
    {
        // An invalid position is ignored, FCount included, so a filled ring cannot be set to over
        // this way.
        if (!isEmpty() && p >= 0 && p < FCount)
            FPos = p;
        return *this;
    }

    // --- filling and editing

    TRandomRing& add(const T& Element)
    {
        // An empty FList grows to 5, 10, 20 and so on. Adding to a ring that is over makes the new
        // element the next one drawn.
        if (FCount >= static_cast<int>(FList.size()))
            FList.resize(FList.empty() ? 5 : FList.size() * 2);
        FList[FCount++] = Element;
        return *this;
    }
    TRandomRing& addX(const T& Element, int x)
    {
        for (int i = 0; i < x; ++i)
            add(Element);
        return *this;
    }
    TRandomRing& addFront(const T& Element)
    {
        add(Element);
        // FPos is not shifted: at position 2 of A,B,C the next draw was C; with X put in front it
        // is B.
        move(high(), 0);
        return *this;
    }
    TRandomRing& addFrontX(const T& Element, int x)
    {
        for (int i = 0; i < x; ++i)
            addFront(Element);
        return *this;
    }
    TRandomRing& insertAt(const T& Element, int p)
    {
        // p equal to FCount is allowed and appends.
        if (p < 0 || p > FCount)
            throw Exception("Error in TRandomRing<T>.insertAt: Index out of bounds");
        add(Element);
        move(high(), p);
        return *this;
    }
    TRandomRing& insert(const T& Element)
    {
        add(Element);
        // The new element takes the current place and is drawn next. On a ring that is over that
        // place is the new end, since high() already counts the addition.
        move(high(), std::clamp(FPos, 0, high()));
        return *this;
    }
    TRandomRing& replaceAt(const T& Element, int p)
    {
        if (p < 0 || p > high())
            throw Exception("Error in TRandomRing<T>.replaceAt: Index out of bounds");
        FList[p] = Element;
        return *this;
    }
    TRandomRing& replace(const T& Element)
    {
        if (FPos < 0 || FPos > high())
            throw Exception("Error in TRandomRing<T>.replace: Index out of bounds");
        FList[FPos] = Element;
        return *this;
    }
    TRandomRing& deleteAt(int p)
    {
        if (p < 0 || p > high())
            throw Exception("Error in TRandomRing<T>.deleteAt: Index out of bounds");
        removeAt(p);
        return *this;
    }
    // "delete" is a C++ keyword.
    TRandomRing& deleteCurrent()
    {
        if (FPos < 0 || FPos > high())
            throw Exception("Error in TRandomRing<T>.delete: Index out of bounds");
        removeAt(FPos);
        return *this;
    }
    TRandomRing& copyAllElementsFrom(const TRandomRing& source)
    {
        // Without this test clear would empty the source before it is read.
        if (&source == this)
            return *this;
        // Only elements come over; the ring keeps its own policy, avoiding length and callback,
        // and starts at position 0.
        clear();
        for (int i = 0; i < source.FCount; ++i)
            add(source.FList[i]);
        return *this;
    }

    // --- ordering

    // Indices are the caller's duty; invalid ones are ignored rather than
    // trusted, so a caller's slip cannot corrupt memory.
    TRandomRing& switchElements(int a, int b)
    {
        if (valid(a) && valid(b))
            swapAt(a, b);
        return *this;
    }
    TRandomRing& move(int a, int b)
    {
        if (!valid(a) || !valid(b) || a == b)
            return *this;
        // The elements between shift by one and keep their order: move(0, 2) turns A,B,C,D into
        // B,C,A,D, and move(2, 0) gives C,A,B,D.
        if (a < b)
            std::rotate(FList.begin() + a, FList.begin() + a + 1, FList.begin() + b + 1);
        else
            std::rotate(FList.begin() + b, FList.begin() + a, FList.begin() + a + 1);
        return *this;
    }
    TRandomRing& moveToEnd(int p)
    {
        // A swap, unlike move: the former last element lands at p.
        if (FCount > 1 && p >= 0 && p < high())
            swapAt(p, high());
        return *this;
    }

    // The avoiding shuffle: index i may only take an element from
    // 0..high-L+i, so the last L elements cannot reach the first draws.
    TRandomRing& permute(TZufall& Zufall)
    {
        if (FCount < 2)
            return *this;
        // The cap of FCount - 2 leaves each step at least two candidates; with L equal to high()
        // each place could only keep its own element.
        const int L = std::max(0, std::min(FAvoidingLength, FCount - 2));
        for (int i = 0; i <= FCount - 2; ++i) {
            // With five elements and L = 2, place 0 draws from 0..2 and place 1 from 1..3, so the
            // last element cannot come before place 2.
            const int b = std::min(high(), high() - L + i);
            const int d = Zufall.Zwischen(i, b);
            if (d != i)
                swapAt(d, i);
        }
        return *this;
    }
    // Uniform shuffle of L..R; negative bounds count from the end.
    TRandomRing& permute(TZufall& Zufall, int L, int R)
    {
        if (FCount == 0)
            return *this;
        if (L < 0)
            L += FCount;
        if (R < 0)
            R += FCount;
        // -1 is the last place, so bounds 1 and -1 spare only the first element. If L ends up
        // above R, nothing is shuffled.
        shuffleRange(Zufall, std::clamp(L, 0, high()), std::clamp(R, 0, high()));
        return *this;
    }
    TRandomRing& permuteAll(TZufall& Zufall)
    {
        if (FCount > 1)
            permute(Zufall, 0, high());
        return *this;
    }
    // The element that stood last never comes first.
    TRandomRing& permuteNoRep(TZufall& Zufall)
    {
        if (FCount > 1) {
            // The draw from 0..FCount - 2 leaves out the last place. With two elements the order
            // therefore stays as it is.
            swapAt(0, Zufall.Unter(FCount - 1));
            permute(Zufall, 1, high());
        }
        return *this;
    }

    // Makes the element at the position come up again after `steps` further
    // draws; returns how many already drawn elements were brought back.
    int moveBy(TZufall& Zufall, int steps) { return moveByImpl(Zufall, steps, -1); }
    int moveBy(TZufall& Zufall, int steps, int avoidingLength)
    {
        return moveByImpl(Zufall, steps, std::max(avoidingLength, 0));
    }

    virtual void handleEOR(TZufall& Zufall)
    {
        // The callback runs before the policy, so it can refill the ring and EOR_PERMUTE then
        // shuffles the new contents.
        if (FCallOnEOR)
            FCallOnEOR();
        switch (FEor) {
        case EOR_PERMUTE:
            permute(Zufall);
            FPos = 0;
            break;
        case EOR_STAY:
            FPos = high();
            break;
        case EOR_GOTO_FIRST:
            FPos = 0;
            break;
        case EOR_NONE:
            break;
        }
    }

protected:
    bool valid(int p) const { return p >= 0 && p < FCount; }

    // Through a copy, because std::vector<bool> hands out proxies.
    void swapAt(int a, int b)
    {
        T t = FList[a];
        FList[a] = FList[b];
        FList[b] = t;
    }

    void requireNotEmpty() const
    {
        if (FCount == 0)
            throw Exception("Error: Ring is empty.");
    }

    void removeAt(int p)
    {
        // FPos stays, so after deleting the current element it points to the one that followed, or
        // the ring is over if there was none. FList is not shortened.
        std::move(FList.begin() + p + 1, FList.begin() + FCount, FList.begin() + p);
        --FCount;
    }

    void shuffleRange(TZufall& Zufall, int L, int R)
    {
        for (int i = L; i < R; ++i) {
            // j may be i itself; without that choice some orders could never come up.
            const int j = i + Zufall.Unter(R - i + 1);
            swapAt(j, i);
        }
    }

    // avoiding < 0: the plain variant.
    int moveByImpl(TZufall& Zufall, int steps, int avoiding)
    {
        // An empty ring or one that is over has no current element to postpone.
        if (!valid(FPos))
            return 0;
        steps = std::max(steps, 0);
        // How many places the target lies past the end. At position 3 of 10 with 4 steps this is
        // -2, so the element just moves to place 7.
        int over = FPos + steps + 1 - FCount;
        if (over <= 0) {
            move(FPos, FPos + steps);
            return 0;
        }
        // Only drawn elements can be brought back, so the delay is at most FCount - 1 draws.
        over = std::min(over, FPos);
        int shuffleFrom = 0;
        if (avoiding >= 0) {
            // Swaps the latest drawn elements to the front, away from the places brought back.
            // FPos / 2 stops the swaps before they cross and undo each other.
            for (int j = 1; j <= std::min(avoiding, FPos / 2); ++j)
                swapAt(j - 1, FPos - j);
            shuffleFrom = std::min(avoiding, FPos - over);
        }
        if (FPos - 1 > shuffleFrom)
            shuffleRange(Zufall, shuffleFrom, FPos - 1);
        FPos -= over;
        // One turn for each element brought back and one for the element itself. In A,B,C,D,E at
        // position 3 with 3 steps, over is 2 and the position becomes 1; if the shuffle changed
        // nothing, three moves give A,E,B,C,D, and D follows after three draws.
        for (int k = 0; k <= over; ++k)
            move(FPos, high());
        return over;
    }
};

class TRandomRingInt : public TRandomRing<int> {
public:
    using TRandomRing<int>::TRandomRing;

    TRandomRingInt& addFromTo(int lb, int ub)
    {
        if (ub < lb)
            std::swap(lb, ub);
        // long long lets the loop end when ub is the largest int, where an int counter would
        // overflow.
        for (long long v = lb; v <= ub; ++v)
            add(static_cast<int>(v));
        return *this;
    }
    // Hides the base method to return the derived type, so that addFromTo can be chained on.
    TRandomRingInt& clear()
    {
        TRandomRing<int>::clear();
        return *this;
    }
    TRandomRingInt& moveElementToEnd(int Element);
    std::string toString() const;
};

class TRandomRingBool : public TRandomRing<bool> {
public:
    using TRandomRing<bool>::TRandomRing;

    TRandomRingBool& clear()
    {
        TRandomRing<bool>::clear();
        return *this;
    }
    TRandomRingBool& moveElementToEnd(bool Element);
    std::string toString() const;
};

} // namespace quotaro
