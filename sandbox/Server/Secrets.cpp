/*
 * Hashes and checks secrets with libsodium, which each function starts first if need be.
 */
#include "sandbox/Server/Secrets.h"

#include <sodium.h>

#include <stdexcept>

namespace VEXO::Sandbox::Secrets {

namespace {

// The costs are written into each hash. After a change here, `Matches` still accepts older hashes,
// while `IsCurrent` turns them down.
constexpr auto Operations = crypto_pwhash_OPSLIMIT_INTERACTIVE;
constexpr auto Memory = crypto_pwhash_MEMLIMIT_INTERACTIVE;

void Initialize() {
    // Runs once; a failure is remembered, and each later call throws too.
    static const bool isReady = sodium_init() >= 0;
    if (!isReady)
        throw std::runtime_error("The cryptography library could not start.");
}

} // namespace

std::string Hash(std::string_view secret) {
    Initialize();
    char hash[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(hash, secret.data(), secret.size(), Operations, Memory) != 0)
        throw std::runtime_error("There is not enough memory to hash a secret.");
    return hash;
}

bool Matches(const std::string& hash, std::string_view secret) {
    Initialize();
    // The constant counts the terminating null, so a text from `Hash` is always shorter.
    return hash.size() < crypto_pwhash_STRBYTES &&
           crypto_pwhash_str_verify(hash.c_str(), secret.data(), secret.size()) == 0;
}

bool IsCurrent(const std::string& hash) {
    Initialize();
    return hash.size() < crypto_pwhash_STRBYTES &&
           crypto_pwhash_str_needs_rehash(hash.c_str(), Operations, Memory) == 0;
}

bool AreSame(std::string_view digest, std::string_view other) {
    Initialize();
    // `sodium_memcmp` reads the same length from both, so the sizes must agree first.
    return digest.size() == other.size() && sodium_memcmp(digest.data(), other.data(), digest.size()) == 0;
}

} // namespace VEXO::Sandbox::Secrets
