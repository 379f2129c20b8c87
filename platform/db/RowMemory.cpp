#include "platform/db/RowMemory.h"

#include <algorithm>
#include <cstdint>
#include <mutex>
#include <new>
#include <utility>

#include <sys/mman.h>

namespace db {

namespace {

constexpr size_t firstChunk = 16 * 1024;
constexpr size_t largestChunk = 64 * 1024 * 1024;
constexpr size_t hugePage = 2 * 1024 * 1024;

// A chunk of whole huge pages, aligned to a huge page and marked for huge pages; nullptr
// when the system gives none.
void* mapHugeChunk(size_t size)
{
    void* mapped = ::mmap(nullptr, size + hugePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED)
        return nullptr;
    const auto start = reinterpret_cast<uintptr_t>(mapped);
    const uintptr_t aligned = (start + hugePage - 1) & ~(hugePage - 1);
    if (aligned > start)
        ::munmap(mapped, aligned - start);
    if (const size_t tail = start + size + hugePage - (aligned + size); tail > 0)
        ::munmap(reinterpret_cast<void*>(aligned + size), tail);
    ::madvise(reinterpret_cast<void*>(aligned), size, MADV_HUGEPAGE);
    return reinterpret_cast<void*>(aligned);
}

// Huge chunks of closed stores, kept for the next large store up to a limit: a list or
// filter that reads a whole table again finds its memory ready instead of having the
// system clear it anew.
class ChunkPool {
public:
    // The smallest kept chunk of at least size bytes (its size set in size); nullptr when
    // none is kept.
    void* take(size_t& size)
    {
        const std::lock_guard lock(mutex_);
        auto fitting = kept_.end();
        for (auto kept = kept_.begin(); kept != kept_.end(); ++kept)
            if (kept->second >= size && (fitting == kept_.end() || kept->second < fitting->second))
                fitting = kept;
        if (fitting == kept_.end())
            return nullptr;
        void* base = fitting->first;
        size = fitting->second;
        total_ -= size;
        kept_.erase(fitting);
        return base;
    }

    // Keeps the chunk, or gives it back to the system when the pool is full.
    void give(void* base, size_t size)
    {
        {
            const std::lock_guard lock(mutex_);
            if (total_ + size <= limit) {
                kept_.emplace_back(base, size);
                total_ += size;
                return;
            }
        }
        ::munmap(base, size);
    }

private:
    static constexpr size_t limit = 256 * 1024 * 1024;
    std::mutex mutex_;
    std::vector<std::pair<void*, size_t>> kept_;
    size_t total_ = 0;
};

ChunkPool& pool()
{
    static ChunkPool* instance = new ChunkPool;  // outlives stores held by statics
    return *instance;
}

}  // namespace

RowMemory::~RowMemory()
{
    release();
}

RowMemory::RowMemory(RowMemory&& other) noexcept
    : chunks_(std::move(other.chunks_)), next_(std::exchange(other.next_, nullptr)),
      left_(std::exchange(other.left_, 0)), total_(std::exchange(other.total_, 0))
{
    other.chunks_.clear();
}

RowMemory& RowMemory::operator=(RowMemory&& other) noexcept
{
    if (this != &other) {
        release();
        chunks_ = std::move(other.chunks_);
        other.chunks_.clear();
        next_ = std::exchange(other.next_, nullptr);
        left_ = std::exchange(other.left_, 0);
        total_ = std::exchange(other.total_, 0);
    }
    return *this;
}

void RowMemory::release() noexcept
{
    for (const Chunk& chunk : chunks_) {
        if (chunk.mapped)
            pool().give(chunk.base, chunk.size);
        else
            ::operator delete(chunk.base);
    }
    chunks_.clear();
}

void RowMemory::addChunk(size_t needed)
{
    // Each chunk as large as all before it: a store of a few rows takes little, a large
    // one few chunks. What is left of the current chunk stays unused.
    size_t size = std::max(needed, std::clamp(total_, firstChunk, largestChunk));
    chunks_.reserve(chunks_.size() + 1);
    void* base = nullptr;
    bool mapped = false;
    if (size >= hugePage) {
        size = (size + hugePage - 1) & ~(hugePage - 1);
        base = pool().take(size);
        if (!base)
            base = mapHugeChunk(size);
        mapped = base != nullptr;
    }
    if (!base)
        base = ::operator new(size);
    chunks_.push_back({base, size, mapped});
    next_ = static_cast<char*>(base);
    left_ = size;
    total_ += size;
}

}  // namespace db
