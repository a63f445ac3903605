// Replaces the global operator new and delete. Each block carries its size
// in a header in front of it; the aligned forms are left to the library,
// which pairs them with its own deletes.

#include "HeapCounter.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace velmora::bench {
namespace {

// Sums the sizes asked for, without headers. Both counters are constant-initialized and thus ready
// for allocations made by static constructors.
std::atomic<std::size_t> gNow{0};
std::atomic<std::size_t> gPeak{0};
// As large as the strictest basic alignment, so the address behind the header is aligned like
// malloc's: 16 bytes where that alignment is 16 and size_t has 8.
constexpr std::size_t kHeader = alignof(std::max_align_t) > sizeof(std::size_t) ? alignof(std::max_align_t)
                                                                                : sizeof(std::size_t);

void* Allocate(std::size_t size) noexcept
{
    void* block = std::malloc(size + kHeader);
    if (block == nullptr)
        return nullptr;
    *static_cast<std::size_t*>(block) = size;
    // fetch_add returns the value before the addition, hence the second "+ size".
    const std::size_t now = gNow.fetch_add(size, std::memory_order_relaxed) + size;
    std::size_t peak = gPeak.load(std::memory_order_relaxed);
    // A failed exchange reloads peak, so the loop ends once this total is stored or another thread
    // has stored one at least as high.
    while (now > peak && !gPeak.compare_exchange_weak(peak, now, std::memory_order_relaxed)) {
    }
    return static_cast<char*>(block) + kHeader;
}

void Release(void* pointer) noexcept
{
    if (pointer == nullptr)
        return;
    void* block = static_cast<char*>(pointer) - kHeader;
    // The size must be read from the header before the block is freed.
    gNow.fetch_sub(*static_cast<std::size_t*>(block), std::memory_order_relaxed);
    std::free(block);
}

void* AllocateOrThrow(std::size_t size)
{
    if (void* pointer = Allocate(size))
        return pointer;
    throw std::bad_alloc();
}

} // namespace

std::size_t HeapBytesNow()
{
    return gNow.load(std::memory_order_relaxed);
}
void ResetHeapPeak()
{
    // Blocks still held count towards the new peak, so a caller subtracts HeapBytesNow to get one
    // operation's share.
    gPeak.store(gNow.load(std::memory_order_relaxed), std::memory_order_relaxed);
}
std::size_t HeapPeak()
{
    return gPeak.load(std::memory_order_relaxed);
}

} // namespace velmora::bench

using velmora::bench::Allocate;
using velmora::bench::AllocateOrThrow;
using velmora::bench::Release;

void* operator new(std::size_t size)
{
    return AllocateOrThrow(size);
}
void* operator new[](std::size_t size)
{
    return AllocateOrThrow(size);
}
// The nothrow forms hand the null pointer of a failed malloc to the caller instead of throwing.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    return Allocate(size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept
{
    return Allocate(size);
}
void operator delete(void* pointer) noexcept
{
    Release(pointer);
}
void operator delete[](void* pointer) noexcept
{
    Release(pointer);
}
// The size passed in is ignored; the header already has it.
void operator delete(void* pointer, std::size_t) noexcept
{
    Release(pointer);
}
void operator delete[](void* pointer, std::size_t) noexcept
{
    Release(pointer);
}
void operator delete(void* pointer, const std::nothrow_t&) noexcept
{
    Release(pointer);
}
void operator delete[](void* pointer, const std::nothrow_t&) noexcept
{
    Release(pointer);
}
