#pragma once

#include <cstddef>
#include <memory>
#include <new>
#include <utility>
#include <vector>

namespace quotaro {

class TTexAtom;

// Ends an atom whose memory belongs to an atom arena: only its destructor
// runs, the memory stays with the arena.
struct TAtomLoescher {
    void operator()(TTexAtom* a) const noexcept;
};

template <class T> using TAtomZeiger = std::unique_ptr<T, TAtomLoescher>;

// The memory of one atom list. Atoms are placed one after the other in large
// blocks, in the order they are made, so the passes over a long formula walk
// memory forwards instead of hopping through the heap. An ended atom's memory
// is used again only after rewind, which the list calls when it starts anew;
// the blocks are kept for the next formula.
class TAtomArena {
public:
    TAtomArena() = default;
    TAtomArena(const TAtomArena&) = delete;
    TAtomArena& operator=(const TAtomArena&) = delete;

    template <class T, class... Args> TAtomZeiger<T> neu(Args&&... args)
    {
        void* p = allocate(sizeof(T), alignof(T));
        return TAtomZeiger<T>(new (p) T(std::forward<Args>(args)...));
    }

    // Every atom made here must have ended before.
    void rewind() noexcept;
    void swap(TAtomArena& other) noexcept;

private:
    void* allocate(std::size_t size, std::size_t align);

    struct TBlock {
        std::unique_ptr<std::byte[]> bytes;
        std::size_t size;
    };
    std::vector<TBlock> FBlocks;
    std::size_t FBlock = 0; // the block being filled
    std::size_t FUsed = 0;  // bytes used of it
};

} // namespace quotaro
