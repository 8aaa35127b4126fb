#pragma once

// Numbers stored in a file's bytes, read where a header says they are. A field that lies
// (partly) past the end reads as 0, so that a checker can test a damaged header's fields
// without first proving each one is there.

#include <cstdint>

#include <QByteArray>

namespace picturecraft::bytefields {

inline uint32_t u8At(const QByteArray& bytes, qint64 at) {
    return at >= 0 && at < bytes.size() ? static_cast<uint8_t>(bytes[at]) : 0;
}
inline uint32_t le16At(const QByteArray& bytes, qint64 at) {
    return u8At(bytes, at) | u8At(bytes, at + 1) << 8;
}
inline uint32_t le24At(const QByteArray& bytes, qint64 at) {
    return le16At(bytes, at) | u8At(bytes, at + 2) << 16;
}
inline uint32_t le32At(const QByteArray& bytes, qint64 at) {
    return le16At(bytes, at) | le16At(bytes, at + 2) << 16;
}
inline uint32_t be16At(const QByteArray& bytes, qint64 at) {
    return u8At(bytes, at) << 8 | u8At(bytes, at + 1);
}
inline uint32_t be32At(const QByteArray& bytes, qint64 at) {
    return be16At(bytes, at) << 16 | be16At(bytes, at + 2);
}
inline uint64_t le64At(const QByteArray& bytes, qint64 at) {
    return le32At(bytes, at) | uint64_t(le32At(bytes, at + 4)) << 32;
}
inline uint64_t be64At(const QByteArray& bytes, qint64 at) {
    return uint64_t(be32At(bytes, at)) << 32 | be32At(bytes, at + 4);
}

}  // namespace picturecraft::bytefields
