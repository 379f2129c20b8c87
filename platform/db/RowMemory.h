#pragma once
// Internal to platform/db: the memory of one row store, handed out in pieces that live as
// long as the store. Pieces come from chunks that grow with the store; large chunks are
// backed by huge pages, so that reading 100,000 rows does not stop at every fresh 4 KiB
// page of their cells and texts.

#include <cstddef>
#include <vector>

namespace db {

class RowMemory {
public:
    RowMemory() = default;
    ~RowMemory();
    RowMemory(RowMemory&& other) noexcept;
    RowMemory& operator=(RowMemory&& other) noexcept;
    RowMemory(const RowMemory&) = delete;
    RowMemory& operator=(const RowMemory&) = delete;

    // size bytes aligned for any value, uninitialised, valid until the memory is destroyed.
    void* allocate(size_t size)
    {
        size = (size + alignment - 1) & ~(alignment - 1);
        if (size > left_)
            addChunk(size);
        void* piece = next_;
        next_ += size;
        left_ -= size;
        return piece;
    }

private:
    static constexpr size_t alignment = 16;
    struct Chunk {
        void* base;
        size_t size;
        bool mapped;  // from mmap (huge pages), else from operator new
    };
    void addChunk(size_t needed);
    void release() noexcept;

    std::vector<Chunk> chunks_;
    char* next_ = nullptr;
    size_t left_ = 0;
    size_t total_ = 0;
};

}  // namespace db
