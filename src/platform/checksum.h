#pragma once
// A fast 64-bit checksum over the bytes of the program's own binary files
// (the machine facts, the software list cache): it catches a file cut short,
// overwritten in part or flipped bits, not a forgery.

#include <QtGlobal>
#include <cstddef>

namespace vorlane {

quint64 contentChecksum(const char* data, size_t size);

// The same checksum over bytes that come in pieces of any size (a file
// written as it is made): value() is contentChecksum() of all of them.
class ContentChecksum {
public:
    void add(const char* data, size_t size);
    quint64 value() const;

private:
    quint64 m_sum = 0xcbf29ce484222325ULL;
    unsigned char m_tail[8] = {};
    size_t m_tailSize = 0;
};

}  // namespace vorlane
