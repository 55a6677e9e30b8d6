#include "TexAtoms.h"

#include <array>

namespace quotaro {

namespace {

// Under AddressSanitizer every atom goes to the heap, so that a freed atom
// still traps when it is used.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool PoolAn = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool PoolAn = false;
#else
constexpr bool PoolAn = true;
#endif
#else
constexpr bool PoolAn = true;
#endif

// Freed atoms by size class, 16 bytes a step up to 256. Handing a freed block
// out again is far cheaper than the heap's search; each class keeps a bounded
// number, so a very long formula gives the rest back. The lists belong to the
// thread and hold the blocks through their first word.
constexpr std::size_t PoolSchritt = 16;
constexpr std::size_t PoolKlassen = 16;
constexpr std::uint32_t PoolHoechstens = 4096;

struct TFreierBlock {
    TFreierBlock* naechster;
};

// Trivially destructible, so that atoms freed while the thread ends still
// find it; they then go to the heap.
struct TAtomPool {
    std::array<TFreierBlock*, PoolKlassen> kopf;
    std::array<std::uint32_t, PoolKlassen> anzahl;
    bool angemeldet;
    bool geschlossen;
};
thread_local TAtomPool pool{};

// Gives the kept blocks back when the thread ends.
struct TPoolLeerer {
    TPoolLeerer() = default;
    TPoolLeerer(const TPoolLeerer&) = delete;
    TPoolLeerer& operator=(const TPoolLeerer&) = delete;
    ~TPoolLeerer()
    {
        pool.geschlossen = true;
        for (TFreierBlock*& kopf : pool.kopf)
            while (kopf) {
                TFreierBlock* b = kopf;
                kopf = b->naechster;
                ::operator delete(b);
            }
    }
};

std::size_t klasse(std::size_t size) { return size == 0 ? 0 : (size - 1) / PoolSchritt; }

} // namespace

void* TTexAtom::operator new(std::size_t size)
{
    const std::size_t k = klasse(size);
    if (!PoolAn || k >= PoolKlassen)
        return ::operator new(size);
    if (TFreierBlock* b = pool.kopf[k]) {
        pool.kopf[k] = b->naechster;
        --pool.anzahl[k];
        return b;
    }
    if (!pool.angemeldet) {
        pool.angemeldet = true;
        static thread_local TPoolLeerer leerer;
    }
    return ::operator new((k + 1) * PoolSchritt);
}

void TTexAtom::operator delete(void* p, std::size_t size) noexcept
{
    const std::size_t k = klasse(size);
    if (!p)
        return;
    if (!PoolAn || k >= PoolKlassen || pool.geschlossen || pool.anzahl[k] >= PoolHoechstens) {
        ::operator delete(p);
        return;
    }
    auto* b = static_cast<TFreierBlock*>(p);
    b->naechster = pool.kopf[k];
    pool.kopf[k] = b;
    ++pool.anzahl[k];
}

std::string_view TexAtomTypName(TTexAtomTyp t)
{
    static constexpr std::array<std::string_view, 31> names = {
        "ttBegin",         "ttEnd",           "ttNewLine",
        "ttNumber",        "ttLetter",        "ttGreek",
        "ttSymbol",        "ttChar",          "ttFunction",
        "ttSpace",         "ttLeft",          "ttRight",
        "ttColor",         "ttFett",          "ttKursiv",
        "ttRoman",         "ttMathbb",        "ttText",
        "ttOverline",      "ttUnderline",     "ttDoubleUnderline",
        "ttBoldUnderline", "ttWideUnderline", "ttCrossout",
        "ttHoch",          "ttTief",          "ttFrac",
        "ttTFrac",         "ttSqrt",          "ttBinom",
        "ttFontsize",
    };
    const auto i = static_cast<std::size_t>(t);
    return i < names.size() ? names[i] : std::string_view("?");
}

std::string_view TexBracketTypName(TTexBracketTyp b)
{
    static constexpr std::array<std::string_view, 10> names = {
        "tbPar",   "tbBrack", "tbVert",  "tbVvert",     "tbBrace",
        "tbAngle", "tbCeil",  "tbFloor", "tbInvisible", "tbUninitialized",
    };
    const auto i = static_cast<std::size_t>(b);
    return i < names.size() ? names[i] : std::string_view("?");
}

void TTexAtom::SetAbsoluteCursorData(std::int32_t x, std::int32_t yStart, std::int32_t yEnd)
{
    FxCursor = x;
    FyCursorStart = yStart;
    FyCursorEnd = yEnd;
    FFlagAbsoluteCursorDataAvailable = true;
}

void TTexBegin::SetRelativeCursorData(std::int32_t dyStart, std::int32_t dyEnd)
{
    FdyCursorStart = dyStart;
    FdyCursorEnd = dyEnd;
    FFlagAbsoluteCursorDataAvailable = false;
}

void TTexBegin::setGrundlinienabstandDavor(std::int32_t d)
{
    FGrundlinienabstandDavor = d;
    FFlagVerwendeStandardgrundlinienabstand = false;
}

void TTexBegin::clearGrundlinienabstandDavor() { FFlagVerwendeStandardgrundlinienabstand = true; }

TTexBegin* TTexBegin::SetEditierbar(bool b)
{
    FIstBlockEditierbar = b;
    return this;
}

void TTexColor::setRGB(std::int32_t r, std::int32_t g, std::int32_t b)
{
    R_ = r;
    G_ = g;
    B_ = b;
}

} // namespace quotaro
