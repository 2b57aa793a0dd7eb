#pragma once
#include <cstddef>

namespace engine {

// Where scene objects live. A frame walks thousands of behaviours in the order
// they were enabled, which is mostly the order they were made; allocated one by
// one from the general heap they end up scattered between their game objects,
// names, transforms and component lists, and every update misses the cache.
// An arena gives objects of one size class consecutive slots of large chunks,
// so behaviours made one after another sit side by side, as in an array.
//
// Objects are made and destroyed on the main thread only (as the slot table
// of Object already requires). Freed slots are reused; chunks stay for the run.
// Under AddressSanitizer the arena hands out plain heap blocks, so the
// sanitizer still sees every use after free.
class ObjectArena {
public:
    // Separate arenas keep behaviours apart from the objects made between them.
    static ObjectArena& Behaviours();
    static ObjectArena& Others();

    void* Allocate(std::size_t size);
    void Free(void* block, std::size_t size);

    // Bytes held in chunks, for memory reports.
    std::size_t ReservedBytes() const { return _reserved; }

private:
    static constexpr std::size_t kGranule = 16;
    static constexpr std::size_t kLargest = 1024;  // larger objects come from the heap
    static constexpr std::size_t kClasses = kLargest / kGranule;
    static constexpr std::size_t kChunkBytes = 64 * 1024;

    struct FreeSlot {
        FreeSlot* next;
    };
    struct SizeClass {
        FreeSlot* free = nullptr;
        char* next = nullptr;  // the unused tail of the current chunk
        char* end = nullptr;
    };
    SizeClass _classes[kClasses];
    std::size_t _reserved = 0;
};

}  // namespace engine
