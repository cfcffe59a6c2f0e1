#pragma once

#include <cstddef>
#include <memory>
#include <new>

#include <sanitizer/asan_interface.h>

namespace platform::ecs {

// An allocator that keeps each single object it frees for the next allocation of the same type,
// so that things made and dropped every frame (nodes, listeners, index entries) cost no heap
// allocation once the program has held as many at once as it ever will. Arrays (a hash table's
// buckets) come from the heap as usual. The kept blocks belong to the type, not to a container:
// an object may outlive the container that made it. Not for use from several threads.
template <class T>
class RecyclingAllocator {
public:
    using value_type = T;

    RecyclingAllocator() = default;
    template <class U>
    RecyclingAllocator(const RecyclingAllocator<U>&) noexcept {}

    T* allocate(std::size_t n) {
        if (n != 1) return std::allocator<T>().allocate(n);
        Block*& head = freeBlocks();
        if (!head) return reinterpret_cast<T*>(new Block);
        Block* const block = head;
        ASAN_UNPOISON_MEMORY_REGION(block, sizeof(Block));
        head = block->next;
        return reinterpret_cast<T*>(block);
    }
    void deallocate(T* p, std::size_t n) noexcept {
        if (n != 1) return std::allocator<T>().deallocate(p, n);
        Block*& head = freeBlocks();
        Block* const block = ::new (static_cast<void*>(p)) Block;
        block->next = head;
        head = block;
        // A kept block is freed memory to the address sanitizer, all but its link.
        ASAN_POISON_MEMORY_REGION(reinterpret_cast<char*>(block) + sizeof(Block*),
                                  sizeof(Block) - sizeof(Block*));
    }

    friend bool operator==(const RecyclingAllocator&, const RecyclingAllocator&) { return true; }

private:
    union Block {
        Block* next;
        alignas(T) unsigned char bytes[sizeof(T)];
    };
    // Never freed, so that objects destroyed during the program's exit still have somewhere to go.
    static Block*& freeBlocks() {
        static Block* head = nullptr;
        return head;
    }
};

// Deletes an object made by makeRecycled.
template <class T>
struct RecycledDelete {
    void operator()(T* p) const noexcept {
        std::destroy_at(p);
        RecyclingAllocator<T>().deallocate(p, 1);
    }
};
template <class T>
using RecycledPtr = std::unique_ptr<T, RecycledDelete<T>>;

template <class T, class... Args>
RecycledPtr<T> makeRecycled(Args&&... args) {
    RecyclingAllocator<T> allocator;
    T* const p = allocator.allocate(1);
    try {
        std::construct_at(p, std::forward<Args>(args)...);
    } catch (...) {
        allocator.deallocate(p, 1);
        throw;
    }
    return RecycledPtr<T>(p);
}

}  // namespace platform::ecs
