#include "tex/parser/AtomArena.h"
#include "tex/parser/TexAtoms.h"

#include <algorithm>

// Under AddressSanitizer every atom gets a heap block of its own, so the
// sanitizer watches each atom's life as it would without the arena.
#if defined(__SANITIZE_ADDRESS__)
#define QUOTARO_ATOME_EINZELN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QUOTARO_ATOME_EINZELN 1
#endif
#endif

namespace quotaro {

void TAtomLoescher::operator()(TTexAtom* a) const noexcept
{
    a->~TTexAtom();
#ifdef QUOTARO_ATOME_EINZELN
    ::operator delete(static_cast<void*>(a));
#endif
}

void* TAtomArena::allocate(std::size_t size, std::size_t align)
{
#ifdef QUOTARO_ATOME_EINZELN
    static_cast<void>(align);
    return ::operator new(size);
#else
    // Large enough that a block holds a few hundred atoms, small enough that
    // a short formula does not hold much more memory than it uses.
    constexpr std::size_t Blockgroesse = std::size_t{64} * 1024;
    for (;;) {
        if (FBlock < FBlocks.size()) {
            TBlock& b = FBlocks[FBlock];
            const std::size_t start = (FUsed + align - 1) / align * align;
            if (start + size <= b.size) {
                FUsed = start + size;
                return b.bytes.get() + start;
            }
            ++FBlock;
            FUsed = 0;
            continue;
        }
        const std::size_t groesse = std::max(Blockgroesse, size + align);
        // Left uninitialised, as make_unique_for_overwrite would, which
        // emscripten's C++ library lacks.
        FBlocks.push_back({std::unique_ptr<std::byte[]>(new std::byte[groesse]), groesse});
    }
#endif
}

void TAtomArena::rewind() noexcept
{
    FBlock = 0;
    FUsed = 0;
}

void TAtomArena::swap(TAtomArena& other) noexcept
{
    FBlocks.swap(other.FBlocks);
    std::swap(FBlock, other.FBlock);
    std::swap(FUsed, other.FUsed);
}

} // namespace quotaro
