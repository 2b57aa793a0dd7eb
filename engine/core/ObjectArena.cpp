/*
 * Serves small blocks from free lists and chunks kept per size class, and the rest from the heap.
 * Free picks the list from the size alone, so it must be given the size that Allocate received.
 */
#include "engine/core/ObjectArena.h"

#include <new>

namespace engine {
namespace {
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kUseHeap = true;
#else
constexpr bool kUseHeap = false;
#endif
}  // namespace

ObjectArena& ObjectArena::Behaviours() {
    static ObjectArena* arena = new ObjectArena();  // outlives every static object
    return *arena;
}

ObjectArena& ObjectArena::Others() {
    static ObjectArena* arena = new ObjectArena();
    return *arena;
}

void* ObjectArena::Allocate(std::size_t size) {
    if (kUseHeap || size == 0 || size > kLargest) return ::operator new(size);
    // Sizes 1 to 16 give class 0 and 17 to 32 class 1. Without the minus one, 1024 would index
    // past the last class.
    const std::size_t index = (size - 1) / kGranule;
    SizeClass& sizeClass = _classes[index];
    if (FreeSlot* slot = sizeClass.free) {
        sizeClass.free = slot->next;
        return slot;
    }
    const std::size_t slotBytes = (index + 1) * kGranule;
    // A tail too short for one slot is abandoned: 48-byte slots fill a chunk 1365 times and leave
    // 16 bytes.
    if (sizeClass.next + slotBytes > sizeClass.end || !sizeClass.next) {
        auto* chunk = static_cast<char*>(::operator new(kChunkBytes));
        _reserved += kChunkBytes;
        sizeClass.next = chunk;
        sizeClass.end = chunk + kChunkBytes;
    }
    void* block = sizeClass.next;
    sizeClass.next += slotBytes;
    return block;
}

void ObjectArena::Free(void* block, std::size_t size) {
    if (!block) return;
    if (kUseHeap || size == 0 || size > kLargest) {
        ::operator delete(block);
        return;
    }
    SizeClass& sizeClass = _classes[(size - 1) / kGranule];
    // The link is written into the freed block itself, so the list needs no memory of its own.
    auto* slot = static_cast<FreeSlot*>(block);
    slot->next = sizeClass.free;
    sizeClass.free = slot;
}

}  // namespace engine
