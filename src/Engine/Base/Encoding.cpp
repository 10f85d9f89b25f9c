#include "Engine/Base/Encoding.h"

#include <QByteArray>
#include <QCryptographicHash>

namespace VEXO::inline Engine::Encoding {
namespace {

QByteArray Bytes(std::string_view bytes) {
    return {bytes.data(), static_cast<qsizetype>(bytes.size())};
}

} // namespace

std::string ToBase64(std::string_view bytes) {
    return Bytes(bytes).toBase64().toStdString();
}

std::optional<std::string> FromBase64(std::string_view text) {
    const auto result = QByteArray::fromBase64Encoding(Bytes(text), QByteArray::AbortOnBase64DecodingErrors);
    return result ? std::optional(result.decoded.toStdString()) : std::nullopt;
}

std::string ToHex(std::string_view bytes) {
    return Bytes(bytes).toHex().toStdString();
}

std::string Sha1(std::string_view bytes) {
    return QCryptographicHash::hash(Bytes(bytes), QCryptographicHash::Sha1).toStdString();
}

std::string Sha256(std::string_view bytes) {
    return QCryptographicHash::hash(Bytes(bytes), QCryptographicHash::Sha256).toStdString();
}

std::string PercentEncode(std::string_view text, std::string_view keep) {
    return Bytes(text).toPercentEncoding(Bytes(keep)).toStdString();
}

std::string PercentDecode(std::string_view text) {
    return QByteArray::fromPercentEncoding(Bytes(text)).toStdString();
}

} // namespace VEXO::inline Engine::Encoding
